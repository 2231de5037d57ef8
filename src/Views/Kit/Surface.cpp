#include "Views/Kit/Surface.h"

#include <cairomm/pattern.h>
#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

namespace {
// Paints the area with the gradient laid over it.
void appendGradient(GtkSnapshot* snapshot, const graphene_rect_t& bounds, const Gradient& gradient) {
    std::vector<GskColorStop> stops;
    for (const auto& stop : gradient.stops)
        stops.push_back({stop.offset, *stop.color.gobj()});
    if (stops.size() < 2) { // the renderer wants two stops at least
        if (!stops.empty())
            gtk_snapshot_append_color(snapshot, &stops.front().color, &bounds);
        return;
    }
    graphene_point_t start = gradient.start(bounds), end = gradient.end(bounds);
    gtk_snapshot_append_linear_gradient(snapshot, &bounds, &start, &end, stops.data(), stops.size());
}

void appendPaint(GtkSnapshot* snapshot, const graphene_rect_t& bounds, const Paint& paint) {
    if (const auto* colour = std::get_if<Gdk::RGBA>(&paint))
        gtk_snapshot_append_color(snapshot, colour->gobj(), &bounds);
    else if (const auto* gradient = std::get_if<Gradient>(&paint))
        appendGradient(snapshot, bounds, *gradient);
    else
        gtk_snapshot_append_color(snapshot, materialTint(std::get<Material>(paint)).gobj(), &bounds);
}

Cairo::RefPtr<Cairo::LinearGradient> cairoGradient(const graphene_rect_t& bounds, const Gradient& gradient) {
    graphene_point_t start = gradient.start(bounds), end = gradient.end(bounds);
    auto pattern = Cairo::LinearGradient::create(start.x, start.y, end.x, end.y);
    for (const auto& stop : gradient.stops)
        pattern->add_color_stop_rgba(stop.offset, stop.color.get_red(), stop.color.get_green(),
                                     stop.color.get_blue(), stop.color.get_alpha());
    return pattern;
}
} // namespace

Surface::Surface() {
    set_layout_manager(Gtk::BinLayout::create());
}

void Surface::setShape(Squircle shape) {
    m_shape = shape;
    queue_draw();
}

void Surface::setShadows(std::vector<Shadow> shadows) {
    m_shadows = std::move(shadows);
    queue_draw();
}

void Surface::setFills(std::vector<Paint> fills) {
    m_fills = std::move(fills);
    queue_draw();
}

void Surface::setClipsChild(bool clips) {
    m_clipsChild = clips;
    queue_draw();
}

void Surface::setBands(std::vector<Band> bands) {
    m_bands = std::move(bands);
    queue_draw();
}

void Surface::setHairline(std::optional<Hairline> hairline) {
    m_hairline = std::move(hairline);
    queue_draw();
}

void Surface::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotRef) {
    GtkSnapshot* snapshot = snapshotRef->gobj();
    graphene_rect_t bounds =
        GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
    GskRoundedRect outline = m_shape.roundedRect(bounds);

    for (const auto& shadow : m_shadows)
        gtk_snapshot_append_outset_shadow(snapshot, &outline, shadow.color.gobj(),
                                          static_cast<float>(shadow.dx), static_cast<float>(shadow.dy), 0,
                                          static_cast<float>(shadow.radius));

    if (!m_fills.empty()) {
        gtk_snapshot_push_rounded_clip(snapshot, &outline);
        for (const auto& fill : m_fills)
            appendPaint(snapshot, bounds, fill);
        gtk_snapshot_pop(snapshot);
    }

    if (Gtk::Widget* content = child()) {
        if (m_clipsChild)
            gtk_snapshot_push_rounded_clip(snapshot, &outline);
        snapshot_child(*content, snapshotRef);
        if (m_clipsChild)
            gtk_snapshot_pop(snapshot);
    }

    if (!m_bands.empty()) {
        gtk_snapshot_push_rounded_clip(snapshot, &outline);
        for (const auto& band : m_bands) {
            float height = static_cast<float>(band.height);
            float top = band.edge == Band::Edge::top ? 0 : bounds.size.height - height;
            graphene_rect_t strip = GRAPHENE_RECT_INIT(0, top, bounds.size.width, height);
            appendGradient(snapshot, strip, band.gradient);
        }
        gtk_snapshot_pop(snapshot);
    }

    if (m_hairline && m_hairline->width > 0 && bounds.size.width > 0 && bounds.size.height > 0) {
        graphene_rect_t area;
        graphene_rect_inset_r(&bounds, static_cast<float>(-m_hairline->width),
                              static_cast<float>(-m_hairline->width), &area);
        auto context = snapshotRef->append_cairo(&area);
        m_shape.addPath(context, bounds);
        context->set_line_width(m_hairline->width);
        context->set_source(cairoGradient(bounds, m_hairline->gradient));
        context->stroke();
    }
}
