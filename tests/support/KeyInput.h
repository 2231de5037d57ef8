#pragma once

#include <initializer_list>

namespace Gtk {
class Window;
}

// Real key presses through the X server (its test extension), so they travel the whole way a
// user's keys do: server, GDK, the window's controllers, the focused widget.
namespace KeyInput {
// Gives the window the keyboard focus and waits until GTK reports it active.
bool focus(Gtk::Window& window);
// Presses the keys in order (modifiers first), then releases them in reverse order, into the
// window: its focus is asserted again in the same request batch, since windows of other tests
// on the display may have taken it. Key symbols are X ones (XK_Control_L, XK_t).
void press(Gtk::Window& window, std::initializer_list<unsigned long> keysyms);
} // namespace KeyInput
