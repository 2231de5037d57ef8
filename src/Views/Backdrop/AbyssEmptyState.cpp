/*
 * Draws an animated placeholder: two gradient rings, a glow, a pulsing tile with a letter over it,
 * and two lines of text near the bottom. The children are made once, and the tile is styled from
 * the tint. Layout gives them fixed places, while each snapshot reads the clock for the current
 * phases and paints from back to front. The pulse is applied only in painting, so it needs no new
 * layout.
 */
#include "Views/Backdrop/AbyssEmptyState.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Pixels.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
Gdk::RGBA clear() {
    return Gdk::RGBA(0, 0, 0, 0);
}

// The colour at a fraction of the turn, the colours evenly spaced from 0 to 1.
Gdk::RGBA colourAt(const std::vector<Gdk::RGBA>& colours, double fraction) {
    // Needs at least two colours, since size() - 2 is unsigned and would wrap. With four colours,
    // fraction 0.5 gives position 1.5, so index 1 and f 0.5; the min keeps fraction 1 on the last
    // pair.
    double position = fraction * static_cast<double>(colours.size() - 1);
    auto index = std::min(static_cast<std::size_t>(position), colours.size() - 2);
    double f = position - static_cast<double>(index);
    const auto &a = colours[index], &b = colours[index + 1];
    // Premultiplied mixing, so a fade towards clear keeps its hue.
    double alpha = a.get_alpha() * (1 - f) + b.get_alpha() * f;
    // Opaque red halfway to clear black has alpha 0.5 and mixed red 0.5, which divides back to 1.
    // When both ends are clear, the test avoids dividing by zero.
    auto channel = [&](double ca, double cb) {
        double mixed = ca * a.get_alpha() * (1 - f) + cb * b.get_alpha() * f;
        return alpha > 0 ? mixed / alpha : 0.0;
    };
    return Gdk::RGBA(channel(a.get_red(), b.get_red()), channel(a.get_green(), b.get_green()),
                     channel(a.get_blue(), b.get_blue()), alpha);
}
} // namespace

AbyssEmptyState::AbyssEmptyState(const Gdk::RGBA& tint) : m_tint(tint), m_clock(*this) {
    set_name("AbyssEmptyState");
    set_can_target(false);
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);

    m_tile = Gtk::make_managed<Surface>();
    // Its pulse scales it, shadow and all, at every step.
    m_tile->setShadowsFromPicture(true);
    styleTile();
    m_letter = Gtk::make_managed<Gtk::Label>("M");
    m_letter->add_css_class("mivo-empty-letter");
    m_texts = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    auto* title = Gtk::make_managed<Gtk::Label>("Mivo Browser");
    title->add_css_class("mivo-empty-title");
    m_hint = Gtk::make_managed<Gtk::Label>("Choose a Space from the sidebar");
    m_hint->add_css_class("mivo-empty-hint");
    for (auto* label : {title, m_hint}) {
        label->set_ellipsize(Pango::EllipsizeMode::END);
        m_texts->append(*label);
    }
    adopt(*m_tile);
    adopt(*m_letter, m_tile);
    adopt(*m_texts, m_letter);
}

void AbyssEmptyState::setTint(const Gdk::RGBA& tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    styleTile();
    // The rings and glow read m_tint while painting, so restyling the tile alone would leave them
    // in the old colour.
    queue_draw();
}

void AbyssEmptyState::styleTile() {
    m_tile->setShape(Squircle(18));
    m_tile->setFills({Gradient::diagonal({m_tint, atOpacity(m_tint, 0.5)})});
    m_tile->setShadows({Shadow{atOpacity(m_tint, 0.6), 24, 0, 8}});
    m_tile->setHairline(Hairline{0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.5), clear()})});
}

double AbyssEmptyState::tileScale() const {
    // A pingPong value of 0.5 gives 1.02, which paints the 56-pixel tile about 57 pixels wide.
    return 1 + 0.04 * m_clock.pingPong(tilePeriod);
}

Gtk::SizeRequestMode AbyssEmptyState::get_request_mode_vfunc() const {
    return Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void AbyssEmptyState::measure_vfunc(Gtk::Orientation orientation, int, int& minimum, int& natural,
                                    int& minimumBaseline, int& naturalBaseline) const {
    // The texts ellipsize, so the empty state never widens the window.
    int textMin = 0, textNat = 0, ignored = 0;
    m_texts->measure(orientation, -1, textMin, textNat, ignored, ignored);
    minimum = orientation == Gtk::Orientation::HORIZONTAL ? 0 : textMin;
    // The floor of 180 equals the larger ring's diameter.
    natural = std::max(180, textNat);
    minimumBaseline = naturalBaseline = -1;
}

void AbyssEmptyState::size_allocate_vfunc(int width, int height, int) {
    float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;

    // Half of 56 is 28, so at width 400 the tile starts at 200 - 28 = 172.
    m_tile->size_allocate(Gtk::Allocation(static_cast<int>(cx) - 28, static_cast<int>(cy) - 28, 56, 56), -1);

    int ignored = 0, letterWidth = 0, letterHeight = 0;
    m_letter->measure(Gtk::Orientation::HORIZONTAL, -1, ignored, letterWidth, ignored, ignored);
    m_letter->measure(Gtk::Orientation::VERTICAL, letterWidth, ignored, letterHeight, ignored, ignored);
    m_letter->size_allocate(Gtk::Allocation(static_cast<int>(cx) - letterWidth / 2,
                                            static_cast<int>(cy) - letterHeight / 2, letterWidth,
                                            letterHeight),
                            -1);

    int textsHeight = 0, textsWidth = 0, textsMinWidth = 0;
    m_texts->measure(Gtk::Orientation::HORIZONTAL, -1, textsMinWidth, textsWidth, ignored, ignored);
    // The lower bound is capped too, because std::clamp needs low not to exceed high: with width
    // 100 and a minimum of 120, both bounds become 100.
    textsWidth = std::clamp(textsWidth, std::min(textsMinWidth, width), width);
    m_texts->measure(Gtk::Orientation::VERTICAL, textsWidth, ignored, textsHeight, ignored, ignored);
    // Keeps 80 pixels free below the texts: at height 600, texts 50 high start at 470. In a short
    // window the top stops at 0.
    m_texts->size_allocate(Gtk::Allocation((width - textsWidth) / 2, std::max(0, height - 80 - textsHeight),
                                           textsWidth, textsHeight),
                           -1);
}

void AbyssEmptyState::appendRing(const Glib::RefPtr<Gtk::Snapshot>& snapshot, double diameter,
                                 double lineWidth, const std::vector<Gdk::RGBA>& colours, double turns) {
    // Drawn at its angle, pixel by pixel over the few pixels the line covers, rather than turned
    // as a picture: a turned picture is resampled whole, its square of mostly clear pixels, with
    // every frame.
    const int scale = std::max(1, get_scale_factor());
    // Leaves one line width of room beyond the ring on either side: diameter 180 and line width 1
    // give 182, or 364 pixels at scale 2.
    const double side = std::ceil(diameter + 2 * lineWidth);
    const int pixels = static_cast<int>(side) * scale;
    auto image = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, pixels, pixels);
    image->flush();
    unsigned char* data = image->get_data();
    const int stride = image->get_stride();
    // These lengths are in image pixels: at scale 2 the 180 ring has radius 180 and, for line
    // width 1, half 1.
    const double centre = pixels / 2.0, radius = diameter / 2 * scale, half = lineWidth / 2 * scale;
    const double inner = std::max(0.0, radius - half - 1), outer = radius + half + 1;
    for (int y = 0; y < pixels; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const double dy = y + 0.5 - centre;
        for (int x = 0; x < pixels; ++x) {
            const double dx = x + 0.5 - centre, squared = dx * dx + dy * dy;
            // Comparing squares spares the root for pixels off the ring. Skipped pixels stay
            // clear, as a new Cairo image starts zeroed.
            if (squared < inner * inner || squared > outer * outer)
                continue;
            // The share of the pixel's span across the ring that the line covers.
            const double distance = std::sqrt(squared);
            // For a line from 179 to 181, a pixel at distance 181.2 spans 180.7 to 181.7 and gets
            // coverage 0.3, which smooths the edge.
            const double coverage = std::clamp(
                std::min(distance + 0.5, radius + half) - std::max(distance - 0.5, radius - half), 0.0, 1.0);
            if (coverage <= 0)
                continue;
            // Angle 0 points to the trailing edge; the gradient runs clockwise, turned with the ring.
            double fraction = std::atan2(dy, dx) / (2 * M_PI) - turns;
            // Wraps negative values into the turn as well: -0.25 becomes 0.75.
            fraction -= std::floor(fraction);
            const Gdk::RGBA colour = colourAt(colours, fraction);
            const double alpha = colour.get_alpha() * coverage;
            // Multiplying by alpha here makes channel(1) the alpha byte itself; at alpha 0.5, full
            // red and alpha both come to 128.
            auto channel = [&](double value) {
                return static_cast<std::uint32_t>(std::lround(value * alpha * 255));
            };
            // Premultiplied ARGB32 in the processor's byte order.
            row[x] = channel(1) << 24 | channel(colour.get_red()) << 16 | channel(colour.get_green()) << 8 |
                     channel(colour.get_blue());
        }
    }
    // Cairo must be told that the pixels were written directly, or it may go on using stale
    // contents.
    image->mark_dirty();
    const float cx = static_cast<float>(get_width()) / 2, cy = static_cast<float>(get_height()) / 2;
    const float extent = static_cast<float>(side);
    Pixels::appendImage(snapshot, image,
                        GRAPHENE_RECT_INIT(cx - extent / 2, cy - extent / 2, extent, extent));
}

void AbyssEmptyState::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    double turn = m_clock.loop(ringPeriod);
    // This ring starts at half opacity and ends clear, so it has one hard edge where the turn
    // closes; the next starts and ends clear and closes without a seam.
    appendRing(snapshot, 180, 1, {atOpacity(m_tint, 0.5), clear(), atOpacity(m_tint, 0.2), clear()}, turn);
    appendRing(snapshot, 120, 0.5, {clear(), atOpacity(m_tint, 0.3), clear()}, -0.5 * turn);

    // The glow breathes between a faint and a brighter centre.
    float cx = static_cast<float>(get_width()) / 2, cy = static_cast<float>(get_height()) / 2;
    graphene_rect_t glow = GRAPHENE_RECT_INIT(cx - 80, cy - 80, 160, 160);
    graphene_point_t centre = GRAPHENE_POINT_INIT(cx, cy);
    GskColorStop stops[2] = {{0, *atOpacity(m_tint, 0.05 + 0.13 * m_clock.pingPong(glowPeriod)).gobj()},
                             {1, *clear().gobj()}};
    // The gradient reaches clear at radius 80, exactly where the 160 square ends, so the square's
    // sides do not show.
    gtk_snapshot_append_radial_gradient(s, &glow, &centre, 80, 80, 0, 1, stops, 2);

    // The tile pulses about its centre, its shadow and edge with it; the letter over it stays still.
    float scale = static_cast<float>(tileScale());
    gtk_snapshot_save(s);
    // Scaling works about the origin, so the centre is moved there first and moved back
    // afterwards; without this the tile would drift away from the letter as it grows.
    gtk_snapshot_translate(s, &centre);
    gtk_snapshot_scale(s, scale, scale);
    graphene_point_t back = GRAPHENE_POINT_INIT(-cx, -cy);
    gtk_snapshot_translate(s, &back);
    snapshot_child(*m_tile, snapshot);
    // Restored before the letter and texts are painted, or they would pulse too.
    gtk_snapshot_restore(s);
    snapshot_child(*m_letter, snapshot);
    snapshot_child(*m_texts, snapshot);
}
