#pragma once

#include <gtkmm/filechoosernative.h>

#include <functional>
#include <optional>
#include <string>

// Where the user picks one extension package to import: the system's open dialog, offering
// "mivoext" packages and JSON files. Tests put another in its place.
class PackageOpenPanel {
public:
    // The chosen file's path; none when the dialog was cancelled or failed.
    using Answer = std::function<void(std::optional<std::string>)>;

    virtual ~PackageOpenPanel() = default;
    // Opens the dialog over the window; a dialog still open is closed first, unanswered.
    virtual void choose(Gtk::Window* parent, Answer answer) = 0;
};

class FileChooserOpenPanel final : public PackageOpenPanel {
public:
    ~FileChooserOpenPanel() override;
    void choose(Gtk::Window* parent, Answer answer) override;

private:
    void close();

    Glib::RefPtr<Gtk::FileChooserNative> m_dialog;
    sigc::connection m_response;
};
