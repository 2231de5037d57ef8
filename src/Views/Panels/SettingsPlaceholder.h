#pragma once

#include <gtkmm/box.h>

// Stands in for the settings view until it is built: its three tabs, empty.
class SettingsPlaceholder : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "Settings";

    SettingsPlaceholder();
};
