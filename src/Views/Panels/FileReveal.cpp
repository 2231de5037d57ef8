#include "Views/Panels/FileReveal.h"

#include "Platform/Diagnostics.h"

#include <giomm/appinfo.h>
#include <giomm/dbusconnection.h>
#include <glibmm/convert.h>
#include <glibmm/miscutils.h>
#include <glibmm/variant.h>

#include <vector>

namespace FileReveal {

void openFolder(const std::string& folderUri) {
    try {
        Gio::AppInfo::launch_default_for_uri(folderUri);
    } catch (const Glib::Error& error) {
        printDiagnostic("mivo: could not open " + folderUri + ": " + error.what());
    }
}

void reveal(const std::string& path, std::function<void(const std::string& folderUri)> fallback) {
    std::string fileUri, folderUri;
    try {
        fileUri = Glib::filename_to_uri(path);
        folderUri = Glib::filename_to_uri(Glib::path_get_dirname(path));
    } catch (const Glib::Error&) {
        return; // not an absolute path: nothing to show
    }
    Gio::DBus::Connection::get(
        Gio::DBus::BusType::SESSION, [fileUri, folderUri, fallback](Glib::RefPtr<Gio::AsyncResult>& got) {
            Glib::RefPtr<Gio::DBus::Connection> bus;
            try {
                bus = Gio::DBus::Connection::get_finish(got);
            } catch (const Glib::Error&) {
                fallback(folderUri);
                return;
            }
            auto items = Glib::Variant<std::vector<Glib::ustring>>::create({fileUri});
            // No startup id: the file manager raises its window as it sees fit.
            auto startup = Glib::Variant<Glib::ustring>::create("");
            auto arguments = Glib::VariantContainerBase::create_tuple({items, startup});
            bus->call(
                "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1", "ShowItems", arguments,
                [bus, folderUri, fallback](Glib::RefPtr<Gio::AsyncResult>& answered) {
                    try {
                        // The reply's content isn't needed; finishing the call matters because
                        // this is where a missing service or a timeout is thrown.
                        bus->call_finish(answered);
                    } catch (const Glib::Error&) {
                        fallback(folderUri);
                    }
                },
                "org.freedesktop.FileManager1");
        });
}

} // namespace FileReveal
