#include "support/PointerDrag.h"

#include "support/MainLoop.h"
#include "support/PointerInput.h"

#include <gdkmm/surface.h>
#include <gtkmm/dragicon.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/picture.h>
#include <gtkmm/window.h>

namespace PointerDrag {

Glib::RefPtr<Gdk::Drag> begin(Gtk::Widget& widget, Gtk::DragSource& source, double x, double y) {
    Glib::RefPtr<Gdk::Drag> drag;
    auto began = source.signal_drag_begin().connect([&](const Glib::RefPtr<Gdk::Drag>& d) { drag = d; });
    int motions = 0;
    auto motion = Gtk::EventControllerMotion::create();
    motion->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    motion->signal_motion().connect([&](double, double) { ++motions; });
    auto* window = dynamic_cast<Gtk::Window*>(widget.get_root());
    if (window)
        window->add_controller(motion);
    PointerInput::press(widget, x, y);
    for (int step = 0; step < 20 && !drag; ++step) {
        int seen = motions;
        PointerInput::moveBy(0, 4);
        if (!runUntil([&] { return drag || motions > seen; }, 10))
            break; // the window sees no pointer
    }
    began.disconnect();
    if (window)
        window->remove_controller(motion);
    if (!drag)
        PointerInput::release();
    return drag;
}

std::unique_ptr<RenderedWidget> image(const Glib::RefPtr<Gdk::Drag>& drag) {
    if (!drag ||
        !runUntil([&] { return drag->get_drag_surface() && drag->get_drag_surface()->get_mapped(); }))
        return nullptr;
    auto* icon = Gtk::DragIcon::get_for_drag(drag);
    auto* picture = icon ? dynamic_cast<Gtk::Picture*>(icon->get_child()) : nullptr;
    if (!picture || !runUntil([&] { return picture->get_width() > 0 && picture->get_mapped(); }))
        return nullptr;
    return std::make_unique<RenderedWidget>(*picture);
}

std::optional<int> differenceFrom(const Glib::RefPtr<Gdk::Drag>& drag, Gtk::Widget& widget,
                                  const std::optional<Gdk::Rectangle>& area) {
    auto shown = image(drag);
    PointerInput::release();
    if (!shown || shown->width() != widget.get_width() || shown->height() != widget.get_height())
        return std::nullopt;
    RenderedWidget drawn(widget);
    return largestDifference(*shown, drawn, area, true);
}

} // namespace PointerDrag
