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
    static Display* display = [] {
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            throw std::runtime_error("no X display");
        return d;
    }();
    return display;
}

unsigned long xid(Gtk::Window& window) {
    if (!window.get_surface())
        throw std::runtime_error("needs a shown window");
    return xid(*window.get_surface());
}

unsigned long xid(Gdk::Surface& surface) {
    if (!GDK_IS_X11_SURFACE(surface.gobj()))
        throw std::runtime_error("needs the X11 backend");
    return gdk_x11_surface_get_xid(surface.gobj());
}

bool activate(Gtk::Window& window) {
    Display* d = connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid(window);
    event.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(d, False);
    return runUntil([&] { return window.is_active(); });
}

bool waitForWindowManager(double timeoutSeconds) {
    Display* d = connection();
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    return runUntil(
        [&] {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &count, &after, &data) == Success &&
                         count == 1;
            if (data)
                XFree(data);
            return found;
        },
        timeoutSeconds);
}

void minimumSize(Gtk::Window& window, int& width, int& height) {
    XSizeHints hints{};
    long supplied = 0;
    width = height = -1;
    if (XGetWMNormalHints(connection(), xid(window), &hints, &supplied) && (hints.flags & PMinSize)) {
        width = hints.min_width;
        height = hints.min_height;
    }
}

void screenPosition(Gtk::Window& window, int& x, int& y) {
    Display* d = connection();
    ::Window child = 0;
    x = y = 0;
    XTranslateCoordinates(d, xid(window), DefaultRootWindow(d), 0, 0, &x, &y, &child);
}

} // namespace XDisplay
