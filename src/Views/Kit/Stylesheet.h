#pragma once

#include <gdkmm/display.h>

#include <string>

// The application's stylesheet: the palette's @define-color block followed by the static rules
// compiled into the program.
std::string applicationStylesheet();

// Loads the stylesheet for the display at application priority; later calls do nothing.
void installApplicationStylesheet(const Glib::RefPtr<Gdk::Display>& display);
