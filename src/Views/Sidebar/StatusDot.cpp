/*
 * Draws a coloured circle in the middle of whatever space the widget is given. The setters store
 * colours and queue a redraw, and the snapshot reads them; the diameter alone decides the
 * requested size.
 */
#include "Views/Sidebar/StatusDot.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <cmath>

StatusDot::StatusDot(double diameter, std::optional<double> glowRadius)
    : m_diameter(diameter), m_glowRadius(glowRadius) {
    // Pointer events pass through to what lies behind the dot.
    set_can_target(false);
    set_valign(Gtk::Align::CENTER);
    set_halign(Gtk::Align::CENTER);
}

void StatusDot::setColor(const Gdk::RGBA& color) {
    if (color == m_color)
        return;
    m_color = color;
    queue_draw();
}

void StatusDot::setGlow(std::optional<Gdk::RGBA> glow) {
    m_glow = glow;
    queue_draw();
}

void StatusDot::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                              int& naturalBaseline) const {
    // Rounded up so that the circle isn't cut: 6.5 asks for 7 pixels.
    minimum = natural = static_cast<int>(std::ceil(m_diameter));
    minimumBaseline = naturalBaseline = -1;
}

void StatusDot::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    float d = static_cast<float>(m_diameter);
    // Centres the circle: a width of 10 and a diameter of 6 put its left edge at 2.
    graphene_rect_t bounds = GRAPHENE_RECT_INIT((static_cast<float>(get_width()) - d) / 2,
                                                (static_cast<float>(get_height()) - d) / 2, d, d);
    GskRoundedRect circle;
    gsk_rounded_rect_init_from_rect(&circle, &bounds, d / 2);
    // A glow needs both a colour and a radius.
    if (m_glow && m_glowRadius)
        gtk_snapshot_append_outset_shadow(s, &circle, m_glow->gobj(), 0, 0, 0,
                                          static_cast<float>(*m_glowRadius));
    gtk_snapshot_push_rounded_clip(s, &circle);
    gtk_snapshot_append_color(s, m_color.gobj(), &bounds);
    gtk_snapshot_pop(s);
}
