#pragma once

#include <gtkmm/widget.h>
#include <gtkmm/window.h>

// The window a widget is shown in (its focus, whether the keyboard moved it, its surface), or
// none while the widget lies in no window. The toolkit hands out the root only as an interface,
// so this is the one place that turns it into the window.
Gtk::Window* windowOf(Gtk::Widget& widget);
const Gtk::Window* windowOf(const Gtk::Widget& widget);
