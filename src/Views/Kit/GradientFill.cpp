/*
 * Paints a gradient in the shape of the child's drawing. The child is drawn aside into a mask, and
 * an image of the same size is filled through it.
 */
#include "Views/Kit/GradientFill.h"

#include "Platform/GOwned.h"
#include "Views/Kit/Pixels.h"

#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

GradientFill::GradientFill(Gradient gradient) : m_gradient(std::move(gradient)) {
    set_layout_manager(Gtk::BinLayout::create());
}

void GradientFill::setGradient(Gradient gradient) {
    m_gradient = std::move(gradient);
    queue_draw();
}

void GradientFill::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    if (!child())
        return;
    ChildDrawing node = drawingOf(*child());
    if (!node)
        return;
    int scale = get_scale_factor();
    graphene_rect_t area;
    auto mask = Pixels::render(node.get(), scale, area);
    if (!mask)
        return;
    // The gradient spans the fill's whole area, wherever the child's drawing lies within it.
    graphene_rect_t bounds =
        GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
    auto filled =
        Pixels::image(mask->get_width(), mask->get_height(), [&](const Cairo::RefPtr<Cairo::Context>& cr) {
            // Places the gradient in the fill's own coordinates: with scale 2 and an area starting
            // at (10, 4), pixel (0, 0) shows the gradient at (10, 4).
            cr->scale(scale, scale);
            cr->translate(-area.origin.x, -area.origin.y);
            cr->set_source(m_gradient.cairoPattern(bounds));
            // Cairo fixes a source's placement when it is set, so undoing the transform moves only
            // the mask, which then lands pixel for pixel.
            cr->translate(area.origin.x, area.origin.y);
            cr->scale(1.0 / scale, 1.0 / scale);
            cr->mask(mask, 0, 0);
        });
    Pixels::appendImage(snapshot, filled, area);
}
