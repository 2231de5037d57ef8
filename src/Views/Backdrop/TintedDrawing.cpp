/*
 * Draws one of three window-sized layers in the tint, chosen by the kind given at construction.
 * The backdrop and the rim are painted once into pictures that later frames reuse; the light
 * gradient is cheap enough to be described anew each time. A picture is remade when the size it
 * was made for no longer matches, and for the rim also when the display scale changes. A new tint
 * drops both, since neither check looks at the colour.
 */
#include "Views/Backdrop/TintedDrawing.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Pixels.h"
#include "Views/Kit/Squircle.h"

#include <cairomm/pattern.h>
#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// A glow centred on a point, fading from the colour to nothing at the radius.
void glow(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double radius, const Gdk::RGBA& colour,
          double alpha) {
    // Both stops share the colour and differ only in alpha, so the glow fades without shifting its
    // hue. Past the radius the last, clear stop goes on, so painting the whole surface leaves the
    // rest as it was.
    auto paint = Cairo::RadialGradient::create(x, y, 0, x, y, radius);
    paint->add_color_stop_rgba(0, colour.get_red(), colour.get_green(), colour.get_blue(), alpha);
    paint->add_color_stop_rgba(1, colour.get_red(), colour.get_green(), colour.get_blue(), 0);
    cr->set_source(paint);
    cr->paint();
}

constexpr int backdropDownscale = 8;

// The rim's corners are squircles of radius 10: a band of 12 points holds the whole stroke.
constexpr float rimBand = 12;

void strokeRim(const Cairo::RefPtr<Cairo::Context>& cr, float w, float h, const Gdk::RGBA& tint) {
    // A stroke lies half on each side of its path, so the half-point inset keeps the 1-point line
    // wholly inside the window: it covers 0 to 1 at the left edge.
    graphene_rect_t edge = GRAPHENE_RECT_INIT(0.5f, 0.5f, w - 1, h - 1);
    Squircle(10).addPath(cr, edge);
    // The gradient runs corner to corner over the whole window, so the strips, each painted
    // separately, show matching parts of one continuous stroke.
    auto paint = Cairo::LinearGradient::create(0, 0, w, h);
    paint->add_color_stop_rgba(0, 1, 1, 1, 0.18);
    paint->add_color_stop_rgba(0.3, 1, 1, 1, 0.04);
    paint->add_color_stop_rgba(0.7, 1, 1, 1, 0);
    paint->add_color_stop_rgba(1, tint.get_red(), tint.get_green(), tint.get_blue(), 0.06);
    cr->set_source(paint);
    cr->set_line_width(1);
    cr->stroke();
}
} // namespace

// The tint set here serves until setTint is first called with another.
TintedDrawing::TintedDrawing(Kind kind) : m_kind(kind), m_tint(0.3, 0, 0.9, 1) {
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
    if (kind != Kind::backdrop)
        set_can_target(false);
}

void TintedDrawing::setTint(const Gdk::RGBA& tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    // The pictures have the old tint painted in, and their size checks would still pass, so they
    // must be dropped here.
    m_backdrop.reset();
    m_rimStrips.clear();
    queue_draw();
}

void TintedDrawing::setCovered(bool covered) {
    if (covered == m_covered)
        return;
    m_covered = covered;
    queue_draw();
}

// Both radii follow the width alone: at 1000 points wide the first glow reaches 700 points and the
// second 500, whatever the height. Black goes first because the glows are translucent and need an
// opaque ground.
void TintedDrawing::paintBackdrop(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                                  const Gdk::RGBA& tint) {
    cr->set_source_rgb(0, 0, 0);
    cr->paint();
    glow(cr, 0, 0, 0.7 * width, tint, 0.08);
    glow(cr, width, height, 0.5 * width, tint, 0.05);
}

// The size is rounded up and kept to at least 1 pixel, while the painting itself is done in
// full-size points under a scale.
Glib::RefPtr<Gdk::Texture> TintedDrawing::renderBackdrop(int width, int height) const {
    int w = std::max(1, (width + backdropDownscale - 1) / backdropDownscale);
    int h = std::max(1, (height + backdropDownscale - 1) / backdropDownscale);
    return Pixels::draw(w, h, [&](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->scale(1.0 / backdropDownscale, 1.0 / backdropDownscale);
        paintBackdrop(cr, width, height, m_tint);
    });
}

void TintedDrawing::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    float w = static_cast<float>(get_width()), h = static_cast<float>(get_height());
    if (w <= 0 || h <= 0)
        return;
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, w, h);
    switch (m_kind) {
    case Kind::backdrop: {
        // Nothing is drawn, but the picture is kept, so uncovering at the same size and tint needs
        // no new painting.
        if (m_covered)
            break;
        // The window repaints whole with every frame of the plasma over it: one small texture,
        // scaled up, costs far less than the fill and two window-sized gradients.
        if (!m_backdrop || m_backdropSize != std::make_pair(get_width(), get_height()))
            m_backdrop = renderBackdrop(get_width(), get_height());
        m_backdropSize = {get_width(), get_height()};
        gtk_snapshot_append_texture(s, m_backdrop->gobj(), &bounds);
        break;
    }
    case Kind::lightGradient: {
        // The tint is strongest at the top left, clear halfway and half as strong at the bottom
        // right.
        GskColorStop stops[3] = {{0, *atOpacity(m_tint, 0.04).gobj()},
                                 {0.5f, *atOpacity(m_tint, 0).gobj()},
                                 {1, *atOpacity(m_tint, 0.02).gobj()}};
        graphene_point_t from = GRAPHENE_POINT_INIT(0, 0), to = GRAPHENE_POINT_INIT(w, h);
        gtk_snapshot_append_linear_gradient(s, &bounds, &from, &to, stops, 3);
        break;
    }
    case Kind::rim: {
        // Only the window's edges are drawn: a window-sized drawing would be blended whole with
        // every frame of the backdrop beneath it.
        const float band = std::min({rimBand, w / 2, h / 2});
        // The side strips start below the top one and stop above the bottom one, as a translucent
        // corner drawn twice would look brighter. At 800 by 600 they are 576 points tall.
        const graphene_rect_t strips[4] = {GRAPHENE_RECT_INIT(0, 0, w, band),
                                           GRAPHENE_RECT_INIT(0, h - band, w, band),
                                           GRAPHENE_RECT_INIT(0, band, band, h - 2 * band),
                                           GRAPHENE_RECT_INIT(w - band, band, band, h - 2 * band)};
        // Each stroked once into a picture of its own, composited at every frame: a stroke would be
        // traced again each time.
        const int scale = std::max(1, get_scale_factor());
        // The scale is part of the key because the pictures are made in device pixels: on a change
        // of display they would otherwise be stretched.
        std::tuple<int, int, int> key{get_width(), get_height(), scale};
        if (m_rimStrips.empty() || key != m_rimKey) {
            m_rimKey = key;
            m_rimStrips.clear();
            for (const auto& strip : strips) {
                if (strip.size.width <= 0 || strip.size.height <= 0)
                    continue;
                auto picture = Pixels::image(static_cast<int>(std::ceil(strip.size.width)) * scale,
                                             static_cast<int>(std::ceil(strip.size.height)) * scale,
                                             [&](const Cairo::RefPtr<Cairo::Context>& cr) {
                                                 // Each picture strokes the entire rim, shifted so
                                                 // that its own strip lands at the origin; the
                                                 // picture's bounds cut off the rest. The scale comes
                                                 // first, so the shift is in points.
                                                 cr->scale(scale, scale);
                                                 cr->translate(-strip.origin.x, -strip.origin.y);
                                                 strokeRim(cr, w, h, m_tint);
                                             });
                m_rimStrips.emplace_back(strip, picture);
            }
        }
        for (const auto& [strip, picture] : m_rimStrips)
            Pixels::appendImage(snapshot, picture, strip);
        break;
    }
    }
}
