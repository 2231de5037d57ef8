/*
 * Starts a window move from a drag gesture on an area, unless the press lands in a region that
 * opts out. The press is judged when the drag begins and denied if it belongs to such a region.
 * Later updates wait for the drag threshold, then hand the pointer to the window system through
 * the toplevel surface.
 */
#include "Views/Kit/NonDraggableBackground.h"

#include <gdkmm/toplevel.h>
#include <gtkmm/binlayout.h>
#include <gtkmm/gesturedrag.h>
#include <gtkmm/native.h>

NonDraggableBackground::NonDraggableBackground() {
    set_layout_manager(Gtk::BinLayout::create());
}

// Climbs from the innermost widget under the point. The area itself is still tested, but nothing
// above it, so an opted-out region around the area does not count. A point that picks nothing
// moves the window.
bool pressMovesWindow(Gtk::Widget& area, double x, double y) {
    for (Gtk::Widget* widget = area.pick(x, y); widget; widget = widget->get_parent()) {
        if (dynamic_cast<NonDraggableBackground*>(widget))
            return false;
        if (widget == &area)
            break;
    }
    return true;
}

void moveWindowByBackground(Gtk::Widget& area) {
    auto drag = Gtk::GestureDrag::create();
    // A bare pointer, because the gesture owns these handlers and a counted reference would keep
    // it alive for good.
    Gtk::GestureDrag* gesture = drag.get();
    drag->signal_drag_begin().connect(
        [gesture, &area](double x, double y) {
            if (!pressMovesWindow(area, x, y))
                gesture->set_state(Gtk::EventSequenceState::DENIED);
        },
        false);
    // Like a title bar: the move starts once the pointer has gone past the drag threshold, so
    // clicks and double-clicks on the area still reach their gestures.
    drag->signal_drag_update().connect(
        [gesture, &area](double dx, double dy) {
            double startX = 0, startY = 0;
            gesture->get_start_point(startX, startY);
            if (!gtk_drag_check_threshold(area.gobj(), static_cast<int>(startX), static_cast<int>(startY),
                                          static_cast<int>(startX + dx), static_cast<int>(startY + dy)))
                return;
            auto* native = area.get_native();
            auto toplevel =
                native ? std::dynamic_pointer_cast<Gdk::Toplevel>(native->get_surface()) : nullptr;
            if (!toplevel)
                return;
            // The move needs surface coordinates: first from the area to the native widget, then
            // by the offset of that widget within its surface.
            double x = startX, y = startY;
            area.translate_coordinates(dynamic_cast<Gtk::Widget&>(*native), startX, startY, x, y);
            double offsetX = 0, offsetY = 0;
            native->get_surface_transform(offsetX, offsetY);
            // Claiming takes the press away from other gestures, so no click follows the move.
            gesture->set_state(Gtk::EventSequenceState::CLAIMED);
            toplevel->begin_move(gesture->get_device(), static_cast<int>(gesture->get_current_button()),
                                 x + offsetX, y + offsetY, gesture->get_current_event_time());
            // Last, because the device, button and time above are read from the current press.
            gesture->reset();
        },
        false);
    area.add_controller(drag);
}
