/*
 * Runs the system's file dialog for one choice at a time and hands back a path or none. The dialog
 * and its response connection live as a pair: close() and the response handler each drop both, so
 * a dialog answers once at most.
 */
#include "Views/Panels/PackageOpenPanel.h"

#include <giomm/file.h>
#include <gtkmm/dialog.h>
#include <gtkmm/filefilter.h>

FileChooserOpenPanel::~FileChooserOpenPanel() {
    close();
}

void FileChooserOpenPanel::close() {
    // Its answer would reach an import that has gone.
    m_response.disconnect();
    if (m_dialog)
        m_dialog->hide();
    m_dialog.reset();
}

void FileChooserOpenPanel::choose(Gtk::Window* parent, Answer answer) {
    close();
    m_dialog = Gtk::FileChooserNative::create("Load Extension Package", Gtk::FileChooser::Action::OPEN);
    if (parent)
        m_dialog->set_transient_for(*parent);
    m_dialog->set_modal(true);
    m_dialog->set_select_multiple(false);
    auto packages = Gtk::FileFilter::create();
    packages->set_name("Mivo extension packages");
    packages->add_suffix("mivoext");
    packages->add_suffix("json");
    packages->add_mime_type("application/json");
    m_dialog->add_filter(packages);
    // The handler gets a bare pointer, because a RefPtr captured in the dialog's own signal would
    // keep the dialog alive.
    Gtk::FileChooserNative* raw = m_dialog.get();
    m_response = m_dialog->signal_response().connect([this, raw, answer = std::move(answer)](int response) {
        // Stays empty on cancel, and also for an accepted file that has no local path.
        std::optional<std::string> path;
        if (response == Gtk::ResponseType::ACCEPT)
            if (auto file = raw->get_file(); file && !file->get_path().empty())
                path = file->get_path();
        // The dialog and the answer stay alive until this handler returns.
        auto keep = m_dialog;
        auto reply = answer;
        m_response.disconnect();
        m_dialog.reset();
        reply(path);
    });
    m_dialog->show();
}
