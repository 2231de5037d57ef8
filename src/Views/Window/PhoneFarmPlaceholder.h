#pragma once

#include <gtkmm/box.h>

class AppState;

// Stands in for the phone farm until it is built: it covers the window and its close button
// clears the flag that shows it.
class PhoneFarmPlaceholder : public Gtk::Box {
public:
    explicit PhoneFarmPlaceholder(AppState& appState);
};
