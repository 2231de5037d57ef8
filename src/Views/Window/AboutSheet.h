#pragma once

#include <gtkmm/window.h>

class AppState;

// The about sheet over the main window, shown while the flag that asks for it is set; however
// it closes (its own button, Escape, the close request), the flag is cleared. Its content stands
// in for the about view until that is built.
class AboutSheet : public Gtk::Window {
public:
    static constexpr const char* windowTitle = "About Mivo Browser";

    AboutSheet(Gtk::Window& parent, AppState& appState);
};
