#pragma once

namespace Gtk {
class Widget;
}

// Real pointer clicks through the X server (its test extension), as a user's mouse makes them.
namespace PointerInput {
// Two clicks of the primary button at the point of the widget (in its own coordinates), its
// window activated through the window manager first so no other test's window is in the way.
void doubleClick(Gtk::Widget& widget, double x, double y);
// Moves the pointer to the point of the widget (in its own coordinates), no button pressed.
void moveTo(Gtk::Widget& widget, double x, double y);
} // namespace PointerInput
