#pragma once

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

// Stands in for the about view until it is built: the icon, the name and a CLOSE button, which
// asks its sheet to close.
class AboutPlaceholder : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "About Mivo Browser";

    AboutPlaceholder();

    sigc::signal<void()> closeRequested;
};
