#pragma once

#include "Views/WebView/SavePanel.h"

#include <gtkmm/filechoosernative.h>
#include <gtkmm/window.h>

#include <memory>
#include <vector>

// The system's save dialog, opening in the user's Downloads folder. It does not block the
// application, and several can be open at once; each belongs to the main window once there is
// one: transient for it, placed over it, and one of the application's windows, so the window's
// shortcuts work in it.
class FileChooserSavePanel final : public SavePanel {
public:
    inline static const std::string title = "Save Download";

    FileChooserSavePanel() = default;
    ~FileChooserSavePanel() override;
    void chooseDestination(const std::string& suggestedName, Answer answer) override;
    std::string waitingFolder() const override { return startFolder(); }

    // The window the dialogs opened from now on belong to; none for free-standing ones.
    void setParent(Gtk::Window* parent);

    // The folder a panel starts in: the user's Downloads folder; without one set up, the home
    // folder's "Downloads", else the home folder.
    static std::string startFolder();
    static std::string startFolder(const char* downloadsFolder, const std::string& home);

private:
    // Adds the dialog just shown to the parent's application.
    void joinApplication();

    Gtk::Window* m_parent = nullptr;
    sigc::connection m_parentGone;
    std::vector<Glib::RefPtr<Gtk::FileChooserNative>> m_open;
};
