#include "support/KeyInput.h"

#include "support/MainLoop.h"

#include <gtkmm/window.h>
// X's headers define macros that clash with gtkmm's names: they come last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>
#include <vector>

namespace KeyInput {
namespace {
Display* display() {
    static Display* connection = [] {
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            throw std::runtime_error("no X display for key input");
        return d;
    }();
    return connection;
}

unsigned long xid(Gtk::Window& window) {
    GdkSurface* surface = window.get_surface() ? window.get_surface()->gobj() : nullptr;
    if (!surface || !GDK_IS_X11_SURFACE(surface))
        throw std::runtime_error("key input needs the X11 backend and a shown window");
    return gdk_x11_surface_get_xid(surface);
}
} // namespace

bool focus(Gtk::Window& window) {
    if (!runUntil([&] { return window.get_mapped(); }))
        return false;
    Display* d = display();
    // No window manager runs under the virtual display: hand the focus over directly.
    XRaiseWindow(d, xid(window));
    XSetInputFocus(d, xid(window), RevertToParent, CurrentTime);
    XSync(d, False);
    return runUntil([&] { return window.is_active(); });
}

void press(Gtk::Window& window, std::initializer_list<unsigned long> keysyms) {
    Display* d = display();
    XSetInputFocus(d, xid(window), RevertToParent, CurrentTime);
    std::vector<KeyCode> codes;
    for (unsigned long keysym : keysyms)
        codes.push_back(XKeysymToKeycode(d, keysym));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(d, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(d, *code, False, CurrentTime);
    XSync(d, False);
}
} // namespace KeyInput
