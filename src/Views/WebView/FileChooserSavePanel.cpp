/*
 * Asks where to save a file through a native dialog and answers with the chosen path, or none.
 * Each request opens a dialog of its own and keeps it in a list, which holds it until its response
 * arrives; the response handler finds it there by address, removes it and then answers.
 */
#include "Views/WebView/FileChooserSavePanel.h"

#include <giomm/file.h>
#include <glib.h>
#include <gtkmm/dialog.h>

#include <algorithm>

FileChooserSavePanel::~FileChooserSavePanel() {
    // An unanswered panel answers nothing; its download is cancelled by its owner.
    for (auto& panel : m_open)
        panel->hide();
}

std::string FileChooserSavePanel::startFolder() {
    return startFolder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir());
}

// A null or empty folder with home "/home/u" gives "/home/u/Downloads" if that directory exists,
// else "/home/u".
std::string FileChooserSavePanel::startFolder(const char* downloadsFolder, const std::string& home) {
    if (downloadsFolder && *downloadsFolder)
        return downloadsFolder;
    // No user folders set up: the usual place, else home, never the working directory.
    std::string downloads = home + "/Downloads";
    if (g_file_test(downloads.c_str(), G_FILE_TEST_IS_DIR))
        return downloads;
    return home;
}

void FileChooserSavePanel::chooseDestination(const std::string& suggestedName, Answer answer) {
    auto panel = Gtk::FileChooserNative::create("", Gtk::FileChooser::Action::SAVE);
    panel->set_modal(false);
    panel->set_create_folders(true);
    if (auto folder = startFolder(); !folder.empty())
        panel->set_current_folder(Gio::File::create_for_path(folder));
    panel->set_current_name(suggestedName);
    // Captured raw: a RefPtr held by the panel's own signal would be a cycle that never frees it.
    Gtk::FileChooserNative* raw = panel.get();
    panel->signal_response().connect([this, raw, answer = std::move(answer)](int response) {
        std::optional<std::string> path;
        // Any other response, or a file without a local path, leaves the answer empty.
        if (response == Gtk::ResponseType::ACCEPT)
            if (auto file = raw->get_file(); file && !file->get_path().empty())
                path = file->get_path();
        auto found =
            std::find_if(m_open.begin(), m_open.end(), [raw](const auto& open) { return open.get() == raw; });
        // Keep the panel alive until this handler returns.
        Glib::RefPtr<Gtk::FileChooserNative> keep;
        if (found != m_open.end()) {
            keep = *found;
            m_open.erase(found);
        }
        // Called after the erase, so an answer that opens another panel finds the list settled.
        answer(path);
    });
    m_open.push_back(panel);
    panel->show();
}
