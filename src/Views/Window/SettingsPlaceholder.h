#pragma once

#include <gtkmm/window.h>

// The settings window; its content stands in for the settings view until that is built.
class SettingsPlaceholder : public Gtk::Window {
public:
    static constexpr const char* windowTitle = "Settings";

    SettingsPlaceholder();
};
