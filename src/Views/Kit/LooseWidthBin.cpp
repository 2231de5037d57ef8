/*
 * Lets a child overhang the bin's right edge: the bin reports a minimum width of 0, yet measures
 * and allocates the child at no less than the child's own minimum.
 */
#include "Views/Kit/LooseWidthBin.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <algorithm>

Gtk::SizeRequestMode LooseWidthBin::get_request_mode_vfunc() const {
    return child() ? child()->get_request_mode() : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

int LooseWidthBin::childWidth(int width) const {
    int minimum = 0, natural = 0, ignored = 0;
    child()->measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
    // With a child minimum of 200, a width of 120 gives 200 and 300 stays 300.
    return std::max(width, minimum);
}

void LooseWidthBin::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                  int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    if (!child() || !child()->get_visible())
        return;
    // The height has to be measured at the width size_allocate_vfunc will really give the child.
    if (orientation == Gtk::Orientation::VERTICAL && forSize >= 0)
        forSize = childWidth(forSize);
    child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    if (orientation == Gtk::Orientation::HORIZONTAL)
        minimum = 0;
}

void LooseWidthBin::size_allocate_vfunc(int width, int height, int baseline) {
    if (child() && child()->get_visible())
        child()->size_allocate(Gtk::Allocation(0, 0, childWidth(width), height), baseline);
}

void LooseWidthBin::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    // Without a child m_drawn keeps the previous drawing, so lastDrawing() still returns it.
    if (!child())
        return;
    m_drawn = drawingOf(*child());
    if (m_drawn)
        gtk_snapshot_append_node(snapshot->gobj(), m_drawn.get());
}
