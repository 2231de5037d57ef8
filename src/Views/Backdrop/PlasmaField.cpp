#include "Views/Backdrop/PlasmaField.h"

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

// One pass of a box blur over the premultiplied pixels, along rows or columns, with clear
// pixels beyond the edges, so the field fades out at its borders.
void boxPass(std::vector<std::uint8_t>& pixels, int width, int height, int stride, int radius,
             bool alongRows) {
    int lines = alongRows ? height : width;
    int length = alongRows ? width : height;
    int step = alongRows ? 4 : stride;
    int window = 2 * radius + 1;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length) * 4);
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* base = pixels.data() + (alongRows ? l * stride : l * 4);
        for (int i = 0; i < length; ++i)
            std::copy_n(base + i * step, 4, line.begin() + i * 4);
        int sum[4] = {0, 0, 0, 0};
        for (int i = 0; i < radius && i < length; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += line[i * 4 + c];
        for (int i = 0; i < length; ++i) {
            int enter = i + radius, leave = i - radius - 1;
            for (int c = 0; c < 4; ++c) {
                if (enter < length)
                    sum[c] += line[enter * 4 + c];
                if (leave >= 0)
                    sum[c] -= line[leave * 4 + c];
                base[i * step + c] = static_cast<std::uint8_t>(sum[c] / window);
            }
        }
    }
}

} // namespace

PlasmaField::PlasmaField() : m_clock(*this) {
    set_name("PlasmaField");
    set_can_target(false);
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
}

double PlasmaField::phase() const {
    return 2 * M_PI * m_clock.loop(period);
}

void PlasmaField::setOpacity(double opacity) {
    m_opacity = opacity;
    queue_draw();
}

Glib::RefPtr<Gdk::Texture> PlasmaField::render(double phase, int width, int height, double opacity) {
    int w = std::max(1, (width + downscale - 1) / downscale);
    int h = std::max(1, (height + downscale - 1) / downscale);
    int stride = Cairo::ImageSurface::format_stride_for_width(Cairo::Surface::Format::ARGB32, w);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * h, 0);
    {
        auto surface =
            Cairo::ImageSurface::create(pixels.data(), Cairo::Surface::Format::ARGB32, w, h, stride);
        auto cr = Cairo::Context::create(surface);
        cr->scale(1.0 / downscale, 1.0 / downscale);
        cr->set_fill_rule(Cairo::Context::FillRule::WINDING);
        for (const Orb& orb : Orb::defaults) {
            auto [x, y] = orb.centre(phase, width, height);
            auto glow = Cairo::RadialGradient::create(x, y, 0, x, y, orb.radius);
            glow->add_color_stop_rgba(0, orb.r, orb.g, orb.b, orb.opacity);
            glow->add_color_stop_rgba(1, orb.r, orb.g, orb.b, 0);
            cr->set_source(glow);
            cr->arc(x, y, orb.radius, 0, 2 * M_PI);
            cr->fill();
        }
        surface->flush();
    }
    if (opacity < 1)
        for (auto& byte : pixels) // premultiplied: every channel scales with the alpha
            byte = static_cast<std::uint8_t>(byte * opacity + 0.5);

    // A Gaussian of the blur's radius, as three box passes each way (the toolkit's blur radius is
    // twice the deviation).
    double deviation = blurRadius / 2 / downscale;
    int boxRadius =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4 * deviation * deviation + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, w, h, stride, boxRadius, true);
        boxPass(pixels, w, h, stride, boxRadius, false);
    }

    return Pixels::texture(pixels.data(), w, h, static_cast<std::size_t>(stride));
}

void PlasmaField::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    int width = get_width(), height = get_height();
    if (width <= 0 || height <= 0)
        return;
    auto texture = render(phase(), width, height, m_opacity);
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, static_cast<float>(width), static_cast<float>(height));
    gtk_snapshot_append_texture(snapshot->gobj(), texture->gobj(), &bounds);
}
