#pragma once

// The test's own connection to the virtual display's X server, for what GTK does not offer:
// real input through the test extension, the window manager, window hints.
#include <vector>

struct _XDisplay;

namespace Gdk {
class Surface;
}
namespace Gtk {
class Window;
}

namespace XDisplay {
_XDisplay* connection();
// The X window of a shown GTK window (X11 backend only).
unsigned long xid(Gtk::Window& window);
// The X window of a shown surface: a window's, a popover's.
unsigned long xid(Gdk::Surface& surface);
// Asks the window manager to raise and focus the window, as a task bar does (it lets a pager
// through whatever windows other tests opened meanwhile), and waits until GTK sees it active.
bool activate(Gtk::Window& window);
// The values of a property of 32-bit items (of the given X type) on an X window; empty where it
// has none.
std::vector<unsigned long> property(unsigned long window, const char* name, unsigned long type);
// Sends the window manager a client message about an X window, as a task bar or pager does, with
// the given first value and the current time.
void sendToWindowManager(unsigned long window, const char* message, long first);
// Waits until a window manager has taken the display.
bool waitForWindowManager(double timeoutSeconds = 10);
// The smallest size the window tells the window manager it accepts; -1 without one.
void minimumSize(Gtk::Window& window, int& width, int& height);
// Where the window's top-left corner lies on the screen, as the X server has it now.
void screenPosition(Gtk::Window& window, int& x, int& y);
// The same of a shown surface (a window the toolkit made for itself, which the test leaves
// unwrapped).
void screenPosition(Gdk::Surface& surface, int& x, int& y);
} // namespace XDisplay
