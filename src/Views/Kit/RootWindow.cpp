/*
 * Both overloads give null for a widget in no window, since `dynamic_cast` passes null through.
 */
#include "Views/Kit/RootWindow.h"

Gtk::Window* windowOf(Gtk::Widget& widget) {
    return dynamic_cast<Gtk::Window*>(widget.get_root());
}

const Gtk::Window* windowOf(const Gtk::Widget& widget) {
    return dynamic_cast<const Gtk::Window*>(widget.get_root());
}
