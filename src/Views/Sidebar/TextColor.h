#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/label.h>

// Draws the label's whole text in a colour that comes from data (a space's accent), through the
// label's own text attributes rather than a style rule per colour.
void setTextColor(Gtk::Label& label, const Gdk::RGBA& color);
