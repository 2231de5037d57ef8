#pragma once

namespace Gtk {
class Widget;
}

// Real pointer clicks through the X server (its test extension), as a user's mouse makes them.
// Each one that names a widget activates its window through the window manager first, so no
// other test's window is in the way.
namespace PointerInput {
// Two clicks of the primary button at the point of the widget (in its own coordinates).
void doubleClick(Gtk::Widget& widget, double x, double y);
// One click of the primary button at the point of the widget.
void click(Gtk::Widget& widget, double x, double y);
// One click of the secondary button (a context menu's) at the point of the widget.
void secondaryClick(Gtk::Widget& widget, double x, double y);
// Moves the pointer to the point of the widget and presses the primary button, keeping it down.
void press(Gtk::Widget& widget, double x, double y);
// Moves the pointer by the distance from where it is; the buttons stay as they are.
void moveBy(int dx, int dy);
// Lets the primary button go where the pointer is.
void release();
// Moves the pointer to the point of the widget (in its own coordinates), no button pressed.
void moveTo(Gtk::Widget& widget, double x, double y);
// Turns the wheel where the pointer is, by detents: down (dy > 0) or up, right (dx > 0) or left.
void wheel(int dx, int dy);
// Moves the pointer onto the point of the widget and turns the wheel there by the notches: down
// (positive) or up, or with `sideways` right (positive) or left.
void wheel(Gtk::Widget& widget, double x, double y, int notches, bool sideways = false);
} // namespace PointerInput
