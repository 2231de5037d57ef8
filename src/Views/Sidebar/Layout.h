#pragma once

#include <gtkmm/label.h>

#include <string>

// The small layout pieces the sidebar's views place again and again.

// A label of the browser's own text in the style class, at the leading edge.
Gtk::Label* makeLabel(const std::string& text, const char* cssClass);
// An empty box that takes the room left in its row.
Gtk::Widget* makeSpacer();
void setMargins(Gtk::Widget& widget, int start, int end, int top, int bottom);
// The same margin at the start and end, and the same at the top and bottom.
void setPadding(Gtk::Widget& widget, int horizontal, int vertical);
