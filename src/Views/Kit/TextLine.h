#pragma once

#include <gtkmm/label.h>

// A label for one line of outside text (a title, an address, a name), set later with set_text:
// left-aligned, on one line and ellipsized, so a long text never widens its row or the window.
Gtk::Label* makeTextLine(const char* name, const char* cssClass,
                         Pango::EllipsizeMode ellipsize = Pango::EllipsizeMode::END);
