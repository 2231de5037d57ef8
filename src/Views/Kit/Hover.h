#pragma once

#include <gtkmm/widget.h>

#include <functional>

// Reports the pointer entering (true) and leaving (false) the widget.
void trackHover(Gtk::Widget& widget, std::function<void(bool inside)> changed);
