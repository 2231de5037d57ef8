/*
 * Gives the widget a motion controller whose enter and leave handlers each hold their own copy of
 * the callback.
 */
#include "Views/Kit/Hover.h"

#include <gtkmm/eventcontrollermotion.h>

void trackHover(Gtk::Widget& widget, std::function<void(bool inside)> changed) {
    auto motion = Gtk::EventControllerMotion::create();
    motion->signal_enter().connect([changed](double, double) { changed(true); });
    motion->signal_leave().connect([changed] { changed(false); });
    widget.add_controller(motion);
}
