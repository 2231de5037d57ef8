#include "support/DesktopWindow.h"

#include "support/MainLoop.h"
#include "support/XDisplay.h"

// X's headers define macros that clash with other names: they come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <vector>

namespace DesktopWindow {
namespace {
using XDisplay::connection;
using XDisplay::property;
using XDisplay::sendToWindowManager;

Atom atom(const char* name) {
    return XInternAtom(connection(), name, False);
}

// The point of the window on the root window.
void onRoot(Window window, int x, int y, int& rootX, int& rootY) {
    Window child = None;
    XTranslateCoordinates(connection(), window, DefaultRootWindow(connection()), x, y, &rootX, &rootY,
                          &child);
}

Window activeWindow() {
    auto active = property(DefaultRootWindow(connection()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? None : active.front();
}
} // namespace

unsigned long of(pid_t pid) {
    Display* d = connection();
    // The process's own windows first; a window naming no process is taken as its own, since the
    // benchmark runs one program at a time on its display (beside its own windows, which name
    // none and are small).
    Window found = None;
    long largest = -1;
    bool foundOwned = false;
    for (unsigned long window : property(DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
        auto owner = property(window, "_NET_WM_PID", XA_CARDINAL);
        if (!owner.empty() && static_cast<pid_t>(owner.front()) != pid)
            continue;
        bool owned = !owner.empty();
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, window, &attributes))
            continue;
        long area = static_cast<long>(attributes.width) * attributes.height;
        if ((owned && !foundOwned) || (owned == foundOwned && area > largest)) {
            largest = area;
            found = window;
            foundOwned = owned;
        }
    }
    return found;
}

bool activate(unsigned long window) {
    sendToWindowManager(window, "_NET_ACTIVE_WINDOW", 2); // from a pager
    return runUntil([&] { return activeWindow() == window; }, 10);
}

bool activateAnother() {
    // A small window of this process, made once, mapped and left to the window manager.
    static Window other = [] {
        Display* d = connection();
        Window made = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 320, 200, 0, 0, 0xffffff);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = True;
        XSetWMHints(d, made, &hints);
        XStoreName(d, made, "Another program");
        XMapWindow(d, made);
        XSync(d, False);
        return made;
    }();
    Window root = DefaultRootWindow(connection());
    auto managed = [&] {
        for (unsigned long window : property(root, "_NET_CLIENT_LIST", XA_WINDOW))
            if (window == other)
                return true;
        return false;
    };
    return runUntil(managed, 10) && activate(other);
}

bool minimise(unsigned long window) {
    XIconifyWindow(connection(), window, DefaultScreen(connection()));
    XSync(connection(), False);
    return runUntil(
        [&] {
            auto state = property(window, "WM_STATE", atom("WM_STATE"));
            return !state.empty() && state.front() == IconicState;
        },
        10);
}

void click(unsigned long window, int x, int y) {
    Display* d = connection();
    int rootX = 0, rootY = 0;
    onRoot(window, x, y, rootX, rootY);
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

bool waitForColour(unsigned long window, int x, int y, unsigned long rgb, double timeoutSeconds) {
    Display* d = connection();
    int rootX = 0, rootY = 0;
    onRoot(window, x, y, rootX, rootY);
    // Read off the root window: what the screen shows there, whichever window draws it.
    return runUntil(
        [&] {
            XImage* image = XGetImage(d, DefaultRootWindow(d), rootX, rootY, 1, 1, AllPlanes, ZPixmap);
            if (!image)
                return false;
            unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
            XDestroyImage(image);
            return pixel == rgb;
        },
        timeoutSeconds);
}
} // namespace DesktopWindow
