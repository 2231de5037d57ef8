/*
 * Draws a swinging gradient and two soft glows, all placed by one swing value read from the clock
 * at each snapshot. A glow is rendered when it is first drawn and its texture kept, so later
 * frames only work out where to put it.
 */
#include "Views/Panels/AboutBackdrop.h"

#include "Views/Backdrop/BoxBlur.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/Pixels.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {
// The glows are soft enough to be drawn this many times smaller and scaled up.
constexpr int downscale = 4;
// Both glows are centred on one point, the middle of a 400-point square at the top-leading
// corner (the larger glow's frame).
constexpr double glowCentre = 200;
} // namespace

// The offsets add to glowCentre: the cyan glow's centre runs from (300, 300) to (100, 150), the
// purple one's from (100, 50) to (350, 300).
AboutBackdrop::AboutBackdrop()
    : m_clock(*this), m_glows{{
                          {atOpacity(Palette::mivoCyan, 0.12), 300, 60, 100, 100, -100, -50, {}},
                          {atOpacity(Palette::systemPurple, 0.15), 400, 80, -100, -150, 150, 100, {}},
                      }} {
    set_name("AboutBackdrop");
    set_can_target(false);
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
}

double AboutBackdrop::swing() const {
    // Linear there and back.
    double phase = m_clock.loop(2 * swingSeconds);
    // Phase 0.25 gives 0.5 on the way out, and phase 0.75 gives 0.5 again on the way back.
    return phase < 0.5 ? 2 * phase : 2 - 2 * phase;
}

Glib::RefPtr<Gdk::Texture> AboutBackdrop::render(const Glow& glow) {
    // Three deviations are left around the circle, so the blur fades out before the texture's
    // edge. For diameter 300 and blur 60 the deviation is 30 and the reach 150 + 90 = 240, which
    // makes 480 points or 120 pixels a side.
    double deviation = glow.blurRadius / 2;
    double reach = glow.diameter / 2 + 3 * deviation;
    int size = std::max(1, static_cast<int>(std::ceil(2 * reach / downscale)));
    auto circle = Pixels::image(size, size, [&](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->set_source_rgba(glow.color.get_red(), glow.color.get_green(), glow.color.get_blue(),
                            glow.color.get_alpha());
        cr->arc(size / 2.0, size / 2.0, glow.diameter / 2 / downscale, 0, 2 * M_PI);
        cr->fill();
    });
    int stride = circle->get_stride();
    const unsigned char* data = circle->get_data();
    std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(stride) * size);
    // The deviation is in points, so it shrinks with the image: 30 becomes 7.5 pixels.
    boxBlur(pixels, size, size, stride, deviation / downscale);
    return Pixels::texture(pixels.data(), size, size, static_cast<std::size_t>(stride));
}

void AboutBackdrop::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotRef) {
    GtkSnapshot* snapshot = snapshotRef->gobj();
    float width = static_cast<float>(get_width()), height = static_cast<float>(get_height());
    if (width <= 0 || height <= 0)
        return;
    double t = swing();

    // From bottom-leading to top-trailing at the start, top-leading to bottom-trailing at the far end.
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, width, height);
    // At t = 0.5 both ends lie at half the height, so the gradient runs level there.
    graphene_point_t start = GRAPHENE_POINT_INIT(0, static_cast<float>(height * (1 - t)));
    graphene_point_t end = GRAPHENE_POINT_INIT(width, static_cast<float>(height * t));
    const GskColorStop stops[] = {
        {0, {0.03f, 0.02f, 0.08f, 1}},
        {0.5f, {0.09f, 0.05f, 0.15f, 1}},
        {1, {0.02f, 0.06f, 0.12f, 1}},
    };
    gtk_snapshot_append_linear_gradient(snapshot, &bounds, &start, &end, stops, std::size(stops));

    // The glows reach past the widget: the purple one starts at (100, 50) with a reach of 320.
    gtk_snapshot_push_clip(snapshot, &bounds);
    for (Glow& glow : m_glows) {
        if (!glow.texture)
            glow.texture = render(glow);
        double x = glowCentre + glow.fromX + (glow.toX - glow.fromX) * t;
        double y = glowCentre + glow.fromY + (glow.toY - glow.fromY) * t;
        // Must equal the reach in render(), or the texture would be stretched to the wrong size.
        double reach = glow.diameter / 2 + 3 * glow.blurRadius / 2;
        graphene_rect_t area =
            GRAPHENE_RECT_INIT(static_cast<float>(x - reach), static_cast<float>(y - reach),
                               static_cast<float>(2 * reach), static_cast<float>(2 * reach));
        gtk_snapshot_append_texture(snapshot, glow.texture->gobj(), &area);
    }
    gtk_snapshot_pop(snapshot);
}
