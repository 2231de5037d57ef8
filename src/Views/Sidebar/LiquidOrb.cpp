/*
 * Draws a pulsing halo and a steady core at the centre of a fixed-size widget, moved by an
 * optional shift. The clock's callback asks for a redraw, and each drawing reads the pulse and the
 * shift anew, so neither is stored between frames.
 */
#include "Views/Sidebar/LiquidOrb.h"

#include "Views/Kit/Color.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

namespace {
GskRoundedRect circle(float cx, float cy, float diameter) {
    // The rectangle is built around the centre and rounded by half its side, which makes it a
    // circle: centre 5, 5 and diameter 5 give an origin of 2.5, 2.5 and a radius of 2.5.
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(cx - diameter / 2, cy - diameter / 2, diameter, diameter);
    GskRoundedRect rect;
    gsk_rounded_rect_init_from_rect(&rect, &bounds, diameter / 2);
    return rect;
}
} // namespace

LiquidOrb::LiquidOrb(const Gdk::RGBA& color) : m_color(color), m_clock(*this, [this] { redraw(); }) {
    set_name("LiquidOrb");
    // The orb takes no pointer events, so a click on it reaches what lies beneath.
    set_can_target(false);
}

void LiquidOrb::setColor(const Gdk::RGBA& color) {
    if (color == m_color)
        return;
    m_color = color;
    redraw();
}

void LiquidOrb::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                              int& naturalBaseline) const {
    minimum = natural = size;
    // -1 tells GTK that the widget has no baseline.
    minimumBaseline = naturalBaseline = -1;
}

void LiquidOrb::drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    graphene_point_t shift = m_shift ? m_shift() : graphene_point_t{0, 0};
    float cx = static_cast<float>(get_width()) / 2 + shift.x,
          cy = static_cast<float>(get_height()) / 2 + shift.y;
    double p = pulse();

    // The halo: its scale and opacity follow the pulse.
    gtk_snapshot_push_blur(s, 3);
    gtk_snapshot_save(s);
    graphene_point_t centre = GRAPHENE_POINT_INIT(cx, cy);
    // The origin moves to the centre before scaling, so the halo grows evenly around it. From
    // pulse 0 to 1 its diameter goes from 10 to 14 and its opacity from 0.1 to 0.3. The pops and
    // the restore below must undo the pushes and the save in reverse order.
    gtk_snapshot_translate(s, &centre);
    gtk_snapshot_scale(s, static_cast<float>(1 + 0.4 * p), static_cast<float>(1 + 0.4 * p));
    GskRoundedRect halo = circle(0, 0, size);
    gtk_snapshot_push_rounded_clip(s, &halo);
    gtk_snapshot_append_color(s, atOpacity(m_color, 0.1 + 0.2 * p).gobj(), &halo.bounds);
    gtk_snapshot_pop(s);
    gtk_snapshot_restore(s);
    gtk_snapshot_pop(s);

    // The core with its white edge.
    GskRoundedRect core = circle(cx, cy, 5);
    gtk_snapshot_push_rounded_clip(s, &core);
    gtk_snapshot_append_color(s, atOpacity(m_color, 0.9).gobj(), &core.bounds);
    gtk_snapshot_pop(s);
    GdkRGBA edge = {1, 1, 1, 0.5};
    float widths[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    GdkRGBA edges[4] = {edge, edge, edge, edge};
    gtk_snapshot_append_border(s, &core, widths, edges);
}
