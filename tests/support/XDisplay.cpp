/*
 * Asks the X server directly about windows and sends messages to the window manager, over a
 * connection separate from the toolkit's. The calls that take a toolkit window find its surface
 * and then its X id, so they throw when the window has no surface or the backend is not X11.
 * Waiting is done by running the main loop until a condition holds.
 */
#include "support/XDisplay.h"

#include "support/MainLoop.h"

#include <gtkmm/window.h>
// X's headers define macros that clash with gtkmm's names: they come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>

namespace XDisplay {

Display* connection() {
    // Opened on first use and then shared by every call. If opening throws, the static stays unset
    // and the next call tries again.
    static Display* display = [] {
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            throw std::runtime_error("no X display");
        return d;
    }();
    return display;
}

namespace {
Gdk::Surface& surfaceOf(Gtk::Window& window) {
    if (!window.get_surface())
        throw std::runtime_error("needs a shown window");
    return *window.get_surface();
}
} // namespace

unsigned long xid(Gtk::Window& window) {
    return xid(surfaceOf(window));
}

unsigned long xid(Gdk::Surface& surface) {
    if (!GDK_IS_X11_SURFACE(surface.gobj()))
        throw std::runtime_error("needs the X11 backend");
    return gdk_x11_surface_get_xid(surface.gobj());
}

std::vector<unsigned long> property(unsigned long window, const char* name, unsigned long type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Reads at most 4096 items of 32 bits. A property of another type comes back with no items, so
    // the result is empty.
    if (XGetWindowProperty(connection(), window, XInternAtom(connection(), name, False), 0, 4096, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands over 32-bit items as an array of C longs, 8 bytes each on 64-bit Linux, so
        // they must not be read as 32-bit integers.
        auto* items = reinterpret_cast<unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

void sendToWindowManager(unsigned long window, const char* message, long first) {
    Display* d = connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = CurrentTime;
    // Goes to the root window with these masks because the window manager listens there; the
    // window meant is named only inside the event.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Pushes the request out and waits for the server to process it; otherwise it could sit in
    // this connection's buffer.
    XSync(d, False);
}

bool activate(Gtk::Window& window) {
    sendToWindowManager(xid(window), "_NET_ACTIVE_WINDOW", 2); // from a pager
    return runUntil([&] { return window.is_active(); });
}

bool waitForWindowManager(double timeoutSeconds) {
    return runUntil(
        [] {
            return !property(DefaultRootWindow(connection()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        },
        timeoutSeconds);
}

void minimumSize(Gtk::Window& window, int& width, int& height) {
    XSizeHints hints{};
    long supplied = 0;
    width = height = -1;
    // The hints can exist without a minimum size, so the flag decides whether the fields count.
    if (XGetWMNormalHints(connection(), xid(window), &hints, &supplied) && (hints.flags & PMinSize)) {
        width = hints.min_width;
        height = hints.min_height;
    }
}

void screenPosition(Gtk::Window& window, int& x, int& y) {
    screenPosition(surfaceOf(window), x, y);
}

void screenPosition(Gdk::Surface& surface, int& x, int& y) {
    Display* d = connection();
    ::Window child = 0;
    x = y = 0;
    // Translates the window's own origin to root coordinates, which holds even when a window
    // manager has put the window inside a frame.
    XTranslateCoordinates(d, xid(surface), DefaultRootWindow(d), 0, 0, &x, &y, &child);
}

} // namespace XDisplay
