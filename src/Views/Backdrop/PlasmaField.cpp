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

PlasmaField::PlasmaField() : m_clock(*this) {
    set_name("PlasmaField");
    set_can_target(false);
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
}

double PlasmaField::phaseAt(double seconds) {
    return 2 * M_PI * seconds / period;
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
    boxBlur(pixels, w, h, stride, blurRadius / 2 / downscale);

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
