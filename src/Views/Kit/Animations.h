#pragma once

#include <gtkmm/widget.h>

// Whether the widget's display wants animations; off, views jump straight to their end state.
bool animationsEnabled(const Gtk::Widget& widget);
