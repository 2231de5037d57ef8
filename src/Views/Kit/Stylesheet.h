#pragma once

#include <gdkmm/display.h>

#include <string>

// The application's stylesheet: the palette's @define-color block followed by the static rules
// compiled into the program.
std::string applicationStylesheet();

// Loads the stylesheet for the display at application priority; later calls do nothing.
void installApplicationStylesheet(const Glib::RefPtr<Gdk::Display>& display);

// Gives the toolkit's own widgets (menus, popovers, dialogs, scroll bars) the dark variant of its
// theme without telling the display that the user prefers dark: the web engine passes that
// preference on to pages, which are to see the light appearance. Later calls do nothing.
void installDarkToolkitTheme(const Glib::RefPtr<Gdk::Display>& display);
