#pragma once

#include "support/RenderedWidget.h"

#include <gdkmm/drag.h>
#include <gtkmm/dragsource.h>

#include <memory>
#include <optional>

// Drags with the real pointer (see PointerInput).
namespace PointerDrag {
// Presses the primary button at the point of the widget and carries the pointer down past the
// drag threshold a step at a time, each step seen by the widget's window, until the source
// begins a drag. The drag, with the button still down; or none, the button let go, when it never
// began.
Glib::RefPtr<Gdk::Drag> begin(Gtk::Widget& widget, Gtk::DragSource& source, double x, double y);
// The picture the drag shows under the pointer, as drawn, once its window shows it; none when it
// shows anything else (the toolkit's stand-in for the dragged text, say).
std::unique_ptr<RenderedWidget> image(const Glib::RefPtr<Gdk::Drag>& drag);
// How far that picture is from the widget as drawn now: the largest difference of any channel
// (premultiplied) within the area, where given. None when the drag shows no picture of the
// widget's size. The button is let go once the picture has been looked at.
std::optional<int> differenceFrom(const Glib::RefPtr<Gdk::Drag>& drag, Gtk::Widget& widget,
                                  const std::optional<Gdk::Rectangle>& area = std::nullopt);
} // namespace PointerDrag
