#pragma once

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

// Stands in for the phone farm until it is built: it covers the window, and its close button
// asks to be dismissed.
class PhoneFarmPlaceholder : public Gtk::Box {
public:
    PhoneFarmPlaceholder();

    sigc::signal<void()> closeRequested;
};
