#pragma once

#include "Views/Kit/ChildHost.h"

// Hosts controls that sit in a region the window is moved by: a press anywhere inside it,
// on a control or between controls, never starts a window move.
class NonDraggableBackground : public ChildHost {
public:
    NonDraggableBackground();
};

// Whether a press at the point (in the area's coordinates) moves the window: true unless the
// widget picked there lies inside a NonDraggableBackground.
bool pressMovesWindow(Gtk::Widget& area, double x, double y);

// Makes a press and drag on the area's background move its window (one drag gesture, so a
// double-click on the area is seen once).
void moveWindowByBackground(Gtk::Widget& area);
