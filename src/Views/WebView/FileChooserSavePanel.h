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

    // The folder a panel starts in; empty when the user has no Downloads folder.
    static std::string startFolder();

private:
    std::vector<Glib::RefPtr<Gtk::FileChooserNative>> m_open;
};
