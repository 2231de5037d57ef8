#include "Views/WebView/FileChooserSavePanel.h"

#include <giomm/file.h>
#include <glib.h>
#include <gtkmm/application.h>
#include <gtkmm/dialog.h>

#include <algorithm>

FileChooserSavePanel::~FileChooserSavePanel() {
    m_parentGone.disconnect();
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
    auto panel = Gtk::FileChooserNative::create(title, Gtk::FileChooser::Action::SAVE);
    panel->set_modal(false);
    if (m_parent)
        panel->set_transient_for(*m_parent);
    panel->set_create_folders(true);
    if (auto folder = startFolder(); !folder.empty())
        panel->set_current_folder(Gio::File::create_for_path(folder));
    panel->set_current_name(suggestedName);
    Gtk::FileChooserNative* raw = panel.get();
    panel->signal_response().connect([this, raw, answer = std::move(answer)](int response) {
        std::optional<std::string> path;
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
        answer(path);
    });
    m_open.push_back(panel);
    panel->show();
    joinApplication();
}

void FileChooserSavePanel::setParent(Gtk::Window* parent) {
    m_parentGone.disconnect();
    m_parent = parent;
    if (parent)
        m_parentGone = parent->signal_destroy().connect([this] { setParent(nullptr); });
}

void FileChooserSavePanel::joinApplication() {
    auto application = m_parent ? m_parent->get_application() : nullptr;
    if (!application)
        return;
    // The toolkit makes the dialog it shows (none when a portal asks the user): it is the file
    // chooser among the windows that is transient for the parent and in no application yet. It
    // stays unwrapped: a wrapper would hold it past its panel.
    GListModel* toplevels = gtk_window_get_toplevels();
    for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
        auto* window = static_cast<GtkWindow*>(g_list_model_get_item(toplevels, i));
        if (gtk_window_get_transient_for(window) == m_parent->gobj() && GTK_IS_FILE_CHOOSER(window) &&
            !gtk_window_get_application(window))
            gtk_application_add_window(application->gobj(), window);
        g_object_unref(window);
    }
}
