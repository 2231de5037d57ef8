/*
 * Draws each frame on the processor at about an eighth of the widget's size and has GTK stretch
 * the texture over the whole widget. A snapshot takes the phase from the clock, reuses or repaints
 * the small ground, lets compose draw, fade and blur the glows over it, and appends the result.
 * The setters for opacity, ground and tint drop the cached pictures their value went into, then
 * queue a redraw. render makes the same kind of picture without a widget, untinted.
 */
#include "Views/Backdrop/PlasmaField.h"

#include "Views/Backdrop/BoxBlur.h"
#include "Views/Backdrop/Orb.h"
#include "Views/Kit/Pixels.h"

#include <cairomm/context.h>
#include <cairomm/pattern.h>
#include <cairomm/surface.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
// Rounds up so that the small picture covers the field: 800 points give 100 pixels, 801 give (801
// + 7) / 8 = 101. The lower bound of 1 keeps the image from being empty.
int smallSide(int side) {
    return std::max(1, (side + PlasmaField::downscale - 1) / PlasmaField::downscale);
}

// The ground of a field of the given size, painted small.
Cairo::RefPtr<Cairo::ImageSurface> paintGround(const PlasmaField::Ground& ground, int width, int height) {
    auto picture =
        Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, smallSide(width), smallSide(height));
    auto cr = Cairo::Context::create(picture);
    cr->scale(1.0 / PlasmaField::downscale, 1.0 / PlasmaField::downscale);
    ground(cr, width, height);
    picture->flush();
    return picture;
}

// The blurred glows at the phase, over the small ground when there is one.
Glib::RefPtr<Gdk::Texture> compose(double phase, int width, int height, double opacity,
                                   const Cairo::RefPtr<Cairo::ImageSurface>& ground,
                                   const std::optional<Gdk::RGBA>& tint) {
    const int downscale = PlasmaField::downscale;
    int w = smallSide(width), h = smallSide(height);
    int stride = Cairo::ImageSurface::format_stride_for_width(Cairo::Surface::Format::ARGB32, w);
    // Starts as clear pixels. The surface draws straight into this buffer without owning it, so
    // the buffer is declared first and outlives it.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * h, 0);
    auto surface = Cairo::ImageSurface::create(pixels.data(), Cairo::Surface::Format::ARGB32, w, h, stride);
    {
        auto cr = Cairo::Context::create(surface);
        cr->scale(1.0 / downscale, 1.0 / downscale);
        cr->set_fill_rule(Cairo::Context::FillRule::WINDING);
        for (const Orb& orb : Orb::defaults) {
            auto [x, y] = orb.centre(phase, width, height);
            auto glow = Cairo::RadialGradient::create(x, y, 0, x, y, orb.radius);
            double r = orb.r, g = orb.g, b = orb.b;
            if (tint) {
                // A tint red of 0.5 turns an orb's red of 0.8 into 0.4; white leaves the glow as
                // it is.
                r *= tint->get_red();
                g *= tint->get_green();
                b *= tint->get_blue();
            }
            glow->add_color_stop_rgba(0, r, g, b, orb.opacity);
            // The outer stop keeps the colour and gives up only its alpha, so the glow fades out
            // without darkening towards its edge.
            glow->add_color_stop_rgba(1, r, g, b, 0);
            cr->set_source(glow);
            cr->arc(x, y, orb.radius, 0, 2 * M_PI);
            cr->fill();
        }
        // The fade and the blur work on the bytes directly, so cairo must have finished drawing
        // into them.
        surface->flush();
    }
    // Only the glows fade; the ground keeps its full strength. Adding 0.5 rounds to the nearest
    // value: 101 at opacity 0.5 becomes 51.
    if (opacity < 1)
        for (auto& byte : pixels) // premultiplied: every channel scales with the alpha
            byte = static_cast<std::uint8_t>(byte * opacity + 0.5);

    // A Gaussian of the blur's radius, as three box passes each way (the toolkit's blur radius is
    // twice the deviation).
    boxBlur(pixels, w, h, stride, PlasmaField::blurRadius / 2 / downscale);
    if (!ground)
        return Pixels::texture(pixels.data(), w, h, static_cast<std::size_t>(stride));

    // The glows over the ground: it shows through where they are clear.
    return Pixels::draw(w, h, [&](const Cairo::RefPtr<Cairo::Context>& cr) {
        // Both pictures took their size from smallSide, so they line up pixel for pixel.
        cr->set_source(ground, 0, 0);
        cr->paint();
        // The bytes changed without cairo knowing; it must be told before the surface serves as a
        // source again.
        surface->mark_dirty();
        cr->set_source(surface, 0, 0);
        cr->paint();
    });
}
} // namespace

PlasmaField::PlasmaField() : m_clock(*this) {
    set_name("PlasmaField");
    set_can_target(false);
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
}

double PlasmaField::phaseAt(double seconds) {
    // Not wrapped at a full turn: 7 seconds give π, 21 give 3π.
    return 2 * M_PI * seconds / period;
}

void PlasmaField::setOpacity(double opacity) {
    m_opacity = opacity;
    // The kept picture has the old opacity drawn into it. The ground picture does not, so it
    // stays.
    m_coveredPicture.reset();
    queue_draw();
}

// Painters cannot be compared, so each call drops both pictures. The painted ground is reused
// until the size changes, so a painter whose colours have changed must be set again to show them.
void PlasmaField::setGround(Ground ground) {
    m_ground = std::move(ground);
    m_groundPicture.reset();
    m_coveredPicture.reset();
    queue_draw();
}

void PlasmaField::setTint(std::optional<Gdk::RGBA> tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    m_coveredPicture.reset();
    queue_draw();
}

void PlasmaField::setCoveredArea(const Gdk::Rectangle& area) {
    // Two empty areas count as equal wherever they lie, since neither covers anything.
    if (area == m_coveredArea || (m_coveredArea.has_zero_area() && area.has_zero_area()))
        return;
    m_coveredArea = area;
    queue_draw();
}

Glib::RefPtr<Gdk::Texture> PlasmaField::render(double phase, int width, int height, double opacity,
                                               const Ground& ground) {
    return compose(phase, width, height, opacity, ground ? paintGround(ground, width, height) : nullptr,
                   std::nullopt);
}

void PlasmaField::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    int width = get_width(), height = get_height();
    if (width <= 0 || height <= 0)
        return;
    if (m_ground && (!m_groundPicture || m_groundSize != std::make_pair(width, height))) {
        m_groundPicture = paintGround(m_ground, width, height);
        m_groundSize = {width, height};
    }
    auto texture = compose(phase(), width, height, m_opacity, m_ground ? m_groundPicture : nullptr, m_tint);
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, static_cast<float>(width), static_cast<float>(height));
    Gdk::Rectangle covered(0, 0, width, height);
    // An area reaching past the field is cut to it, so right and bottom below never exceed the
    // width and height.
    covered.intersect(m_coveredArea);
    if (covered.has_zero_area()) {
        // A later covering must start from the frame current then, not from one kept before the
        // area was uncovered.
        m_coveredPicture.reset();
        gtk_snapshot_append_texture(snapshot->gobj(), texture->gobj(), &bounds);
        return;
    }
    // The covered area keeps its picture (the same texture, which the window sees as unchanged)
    // until the area or the field moves.
    if (!m_coveredPicture || !(covered == m_coveredPictureArea) ||
        m_coveredPictureSize != std::make_pair(width, height)) {
        // This is the whole frame's texture; the clip below shows only the covered part of it.
        m_coveredPicture = texture;
        m_coveredPictureArea = covered;
        m_coveredPictureSize = {width, height};
    }
    // The field around the area in four bands, each the whole picture clipped, then the area.
    int left = covered.get_x(), top = covered.get_y();
    int right = left + covered.get_width(), bottom = top + covered.get_height();
    // Each piece draws its picture over the same full bounds and differs only in its clip, which
    // keeps the scaling equal and the pieces aligned.
    auto append = [&](const Glib::RefPtr<Gdk::Texture>& picture, int x, int y, int w, int h) {
        if (w <= 0 || h <= 0)
            return;
        graphene_rect_t clip = GRAPHENE_RECT_INIT(static_cast<float>(x), static_cast<float>(y),
                                                  static_cast<float>(w), static_cast<float>(h));
        gtk_snapshot_push_clip(snapshot->gobj(), &clip);
        gtk_snapshot_append_texture(snapshot->gobj(), picture->gobj(), &bounds);
        gtk_snapshot_pop(snapshot->gobj());
    };
    // For an area at (200, 0) of 800 by 600 in a 1000 by 600 field, the top, bottom and right
    // bands are empty and skipped: only the left 200 points take the new frame.
    append(texture, 0, 0, width, top);
    append(texture, 0, bottom, width, height - bottom);
    append(texture, 0, top, left, bottom - top);
    append(texture, right, top, width - right, bottom - top);
    append(m_coveredPicture, left, top, right - left, bottom - top);
}
