#include "support/KeyInput.h"

#include "support/MainLoop.h"
#include "support/XDisplay.h"

#include <gtkmm/window.h>
// X's headers define macros that clash with gtkmm's names: they come last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <vector>

namespace KeyInput {
bool focus(Gtk::Window& window) {
    if (!runUntil([&] { return window.get_mapped(); }))
        return false;
    Display* d = XDisplay::connection();
    // Hand the focus over directly, whatever the window manager would do.
    XRaiseWindow(d, XDisplay::xid(window));
    XSetInputFocus(d, XDisplay::xid(window), RevertToParent, CurrentTime);
    XSync(d, False);
    return runUntil([&] { return window.is_active(); });
}

void press(Gtk::Window& window, std::initializer_list<unsigned long> keysyms) {
    Display* d = XDisplay::connection();
    XSetInputFocus(d, XDisplay::xid(window), RevertToParent, CurrentTime);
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
