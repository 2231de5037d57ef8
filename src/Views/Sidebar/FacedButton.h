#pragma once

#include "Views/Kit/Surface.h"

#include <gtkmm/button.h>

// A borderless button that draws its own face, a surface of the given corner around its content:
// the cells, rows and buttons of the new-group and new-space sheets. A click leaves the keyboard
// focus where it was.
class FacedButton : public Gtk::Button {
public:
    FacedButton(Gtk::Widget& content, double corner);

    Surface& face() { return *m_face; }
    const Surface& face() const { return *m_face; }

private:
    Surface* m_face;
};
