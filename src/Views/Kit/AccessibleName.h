#pragma once

#include <gtkmm/widget.h>

#include <string>

// Names a control that shows only a symbol: its tooltip, and the name assistive technologies read
// for it, are the same text.
void setAccessibleName(Gtk::Widget& widget, const std::string& name);
