#include "support/PointerInput.h"

#include "support/XDisplay.h"

#include <gdkmm/surface.h>
#include <gtkmm/native.h>
#include <gtkmm/window.h>
// X's headers define macros that clash with gtkmm's names: they come last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <stdexcept>

namespace PointerInput {
namespace {
// Activates the widget's window and moves the pointer onto the point of the widget. A widget of
// a popover is pointed at on the popover's own surface, its window left as it is: activating it
// again would take the popover down.
Display* pointAt(Gtk::Widget& widget, double x, double y) {
    auto* window = dynamic_cast<Gtk::Window*>(widget.get_root());
    auto* native = widget.get_native();
    if (!window || !native)
        throw std::runtime_error("the widget is in no window");
    // The native is the window itself or a popover, whichever owns the surface the widget is drawn
    // on.
    auto& surfaceWidget = dynamic_cast<Gtk::Widget&>(*native);
    double wx = x, wy = y;
    widget.translate_coordinates(surfaceWidget, x, y, wx, wy);
    double surfaceX = 0, surfaceY = 0;
    // The widget's origin can lie inside its surface, for instance behind a shadow. With an offset
    // of 14, a point at 10.6 lands on surface pixel 24, as the cast cuts off the fraction.
    native->get_surface_transform(surfaceX, surfaceY);
    if (&surfaceWidget == window)
        XDisplay::activate(*window);
    Display* d = XDisplay::connection();
    ::Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(d, XDisplay::xid(*native->get_surface()), DefaultRootWindow(d),
                          static_cast<int>(wx + surfaceX), static_cast<int>(wy + surfaceY), &rootX, &rootY,
                          &child);
    // The last argument is a delay, and CurrentTime is 0, so the event is sent at once.
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    return d;
}

// Presses and releases the button where the pointer is, the count of times.
void pressAndRelease(Display* d, unsigned button, int count) {
    for (int click = 0; click < count; ++click) {
        XTestFakeButtonEvent(d, button, True, CurrentTime);
        XTestFakeButtonEvent(d, button, False, CurrentTime);
    }
}

void clicks(Gtk::Widget& widget, double x, double y, int count, unsigned button = 1) {
    Display* d = pointAt(widget, x, y);
    pressAndRelease(d, button, count);
    XSync(d, False);
}

// X tells the wheel as buttons: 4 up, 5 down, 6 left, 7 right.
unsigned wheelButton(int steps, bool sideways) {
    if (sideways)
        return steps > 0 ? 7 : 6;
    return steps > 0 ? 5 : 4;
}
} // namespace

void doubleClick(Gtk::Widget& widget, double x, double y) {
    clicks(widget, x, y, 2);
}

void click(Gtk::Widget& widget, double x, double y) {
    clicks(widget, x, y, 1);
}

void secondaryClick(Gtk::Widget& widget, double x, double y) {
    clicks(widget, x, y, 1, 3);
}

void press(Gtk::Widget& widget, double x, double y) {
    Display* d = pointAt(widget, x, y);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
}

void moveBy(int dx, int dy) {
    Display* d = XDisplay::connection();
    XTestFakeRelativeMotionEvent(d, dx, dy, CurrentTime);
    XSync(d, False);
}

void release() {
    Display* d = XDisplay::connection();
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

// Neither activates the window nor touches a button, so one held down by press stays down during
// the move.
void moveTo(Gtk::Widget& widget, double x, double y) {
    auto* window = dynamic_cast<Gtk::Window*>(widget.get_root());
    if (!window)
        throw std::runtime_error("the widget is in no window");
    double wx = x, wy = y;
    widget.translate_coordinates(*window, x, y, wx, wy);
    double surfaceX = 0, surfaceY = 0;
    window->get_surface_transform(surfaceX, surfaceY);
    Display* d = XDisplay::connection();
    ::Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(d, XDisplay::xid(*window), DefaultRootWindow(d), static_cast<int>(wx + surfaceX),
                          static_cast<int>(wy + surfaceY), &rootX, &rootY, &child);
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XSync(d, False);
}

void wheel(int dx, int dy) {
    Display* d = XDisplay::connection();
    pressAndRelease(d, wheelButton(dy, false), std::abs(dy));
    pressAndRelease(d, wheelButton(dx, true), std::abs(dx));
    XSync(d, False);
}

void wheel(Gtk::Widget& widget, double x, double y, int notches, bool sideways) {
    clicks(widget, x, y, std::abs(notches), wheelButton(notches, sideways));
}

} // namespace PointerInput
