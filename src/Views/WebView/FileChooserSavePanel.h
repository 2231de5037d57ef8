#pragma once

#include "Views/WebView/SavePanel.h"

#include <gtkmm/filechoosernative.h>

#include <memory>
#include <vector>

// The system's save dialog, opening in the user's Downloads folder. It is free-standing: neither
// attached to a window nor blocking the application; several can be open at once.
class FileChooserSavePanel final : public SavePanel {
public:
    FileChooserSavePanel() = default;
    ~FileChooserSavePanel() override;
    void chooseDestination(const std::string& suggestedName, Answer answer) override;
    std::string waitingFolder() const override { return startFolder(); }

    // The folder a panel starts in: the user's Downloads folder; without one set up, the home
    // folder's "Downloads", else the home folder.
    static std::string startFolder();
    static std::string startFolder(const char* downloadsFolder, const std::string& home);

private:
    std::vector<Glib::RefPtr<Gtk::FileChooserNative>> m_open;
};
