/*
 * Paints one of three layers, fixed by the kind given at construction: an opaque backdrop with two
 * corner glows, a faint diagonal gradient, or a thin rim. All three use the same tint; setTint
 * stores it and queues a redraw, and each snapshot works out its shapes from the widget's current
 * size.
 */
#include "Views/Window/TintedDrawing.h"

#include "Views/Kit/Squircle.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

namespace {
// The alpha is replaced, not multiplied: a tint of alpha 0.5 faded to 0.08 comes out at 0.08.
GdkRGBA faded(const Gdk::RGBA& colour, double alpha) {
    GdkRGBA result = *colour.gobj();
    result.alpha = static_cast<float>(alpha);
    return result;
}

// A glow centred on a corner, fading from the colour to nothing at the radius.
void glow(GtkSnapshot* s, const graphene_rect_t& bounds, graphene_point_t centre, float radius,
          const GdkRGBA& colour) {
    GskColorStop stops[2] = {{0, colour}, {1, colour}};
    // The outer stop keeps the colour and drops only its alpha, so the glow fades without shifting
    // hue.
    stops[1].color.alpha = 0;
    gtk_snapshot_append_radial_gradient(s, &bounds, &centre, radius, radius, 0, 1, stops, 2);
}
} // namespace

TintedDrawing::TintedDrawing(Kind kind) : m_kind(kind), m_tint(0.3, 0, 0.9, 1) {
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
    // Kinds other than the backdrop let pointer events through to what lies beneath.
    if (kind != Kind::backdrop)
        set_can_target(false);
}

void TintedDrawing::setTint(const Gdk::RGBA& tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    queue_draw();
}

void TintedDrawing::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    float w = static_cast<float>(get_width()), h = static_cast<float>(get_height());
    if (w <= 0 || h <= 0)
        return;
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, w, h);
    switch (m_kind) {
    case Kind::backdrop: {
        GdkRGBA black = {0, 0, 0, 1};
        gtk_snapshot_append_color(s, &black, &bounds);
        // Both radii follow the width alone, so the glows stay circular at any height: at 1000
        // wide they reach 700 and 500.
        glow(s, bounds, GRAPHENE_POINT_INIT(0, 0), 0.7f * w, faded(m_tint, 0.08));
        glow(s, bounds, GRAPHENE_POINT_INIT(w, h), 0.5f * w, faded(m_tint, 0.05));
        break;
    }
    case Kind::lightGradient: {
        // The middle stop is fully transparent, leaving the diagonal's centre clear between the
        // two tinted corners.
        GskColorStop stops[3] = {
            {0, faded(m_tint, 0.04)}, {0.5f, faded(m_tint, 0)}, {1, faded(m_tint, 0.02)}};
        graphene_point_t from = GRAPHENE_POINT_INIT(0, 0), to = GRAPHENE_POINT_INIT(w, h);
        gtk_snapshot_append_linear_gradient(s, &bounds, &from, &to, stops, 3);
        break;
    }
    case Kind::rim: {
        cairo_t* cr = gtk_snapshot_append_cairo(s, &bounds);
        graphene_rect_t edge = GRAPHENE_RECT_INIT(0.5f, 0.5f, w - 1, h - 1);
        Squircle(10).addPath(cr, edge);
        cairo_pattern_t* paint = cairo_pattern_create_linear(0, 0, w, h);
        cairo_pattern_add_color_stop_rgba(paint, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(paint, 0.3, 1, 1, 1, 0.04);
        cairo_pattern_add_color_stop_rgba(paint, 0.7, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(paint, 1, m_tint.get_red(), m_tint.get_green(), m_tint.get_blue(),
                                          0.06);
        cairo_set_source(cr, paint);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The context holds its own reference to the pattern, so this releases only the local one.
        cairo_pattern_destroy(paint);
        cairo_destroy(cr);
        break;
    }
    }
}
