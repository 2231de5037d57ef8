/*
 * Draws a rounded box around one child, from back to front: shadows, fills, the child, bands along
 * the edges, then the hairline. The hairline, and on request the shadows, are kept as images
 * between draws. A setter drops the images its value affects, while a change of size or scale is
 * noticed during drawing by comparing the stored key.
 */
#include "Views/Kit/Surface.h"

#include "Platform/GOwned.h"
#include "Views/Kit/Pixels.h"

#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>

Surface::Surface() {
    set_layout_manager(Gtk::BinLayout::create());
}

void Surface::setShape(Squircle shape) {
    // Both images follow the outline, and their keys hold only size and scale, so a new radius has
    // to drop them here.
    m_shape = shape;
    m_shadowPicture.reset();
    m_hairlinePicture.reset();
    queue_draw();
}

void Surface::setShadows(std::vector<Shadow> shadows) {
    m_shadows = std::move(shadows);
    m_shadowPicture.reset();
    queue_draw();
}

void Surface::setShadowsFromPicture(bool fromPicture) {
    m_shadowsFromPicture = fromPicture;
    m_shadowPicture.reset();
    queue_draw();
}

void Surface::setFills(std::vector<Paint> fills) {
    // The same fills again draw nothing anew: a picture it lies in stays as it is.
    if (fills == m_fills)
        return;
    m_fills = std::move(fills);
    queue_draw();
}

void Surface::setClipsChild(bool clips) {
    m_clipsChild = clips;
    queue_draw();
}

void Surface::setBands(std::vector<Band> bands) {
    // Bands are drawn afresh at each snapshot, so there is no image to drop.
    m_bands = std::move(bands);
    queue_draw();
}

void Surface::setHairline(std::optional<Hairline> hairline) {
    m_hairline = std::move(hairline);
    m_hairlinePicture.reset();
    queue_draw();
}

void Surface::appendShadows(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const GskRoundedRect& outline) {
    // Both paths below use this one function, so the image and the direct drawing hold the same
    // shadows.
    auto append = [&](GtkSnapshot* target) {
        for (const auto& shadow : m_shadows)
            gtk_snapshot_append_outset_shadow(target, &outline, shadow.color.gobj(),
                                              static_cast<float>(shadow.dx), static_cast<float>(shadow.dy), 0,
                                              static_cast<float>(shadow.radius));
    };
    // The GL renderer keeps its blurred shadows itself.
    if (m_shadows.empty() || !m_shadowsFromPicture || !Pixels::drawnByProcessor(*this)) {
        // Drops the image while the shadows are drawn directly; returning to the image path
        // renders a new one.
        m_shadowPicture.reset();
        append(snapshot->gobj());
        return;
    }
    // A surface of 300 by 200 points at scale 2 has the key {300, 200, 2}; moving it to a display
    // at scale 1 changes the key and renders the shadows again.
    std::tuple<int, int, int> key{get_width(), get_height(), std::max(1, get_scale_factor())};
    if (!m_shadowPicture || key != m_shadowKey) {
        m_shadowKey = key;
        // The same shadows, drawn once as that renderer draws them, at the display's scale.
        auto shadows = Gtk::Snapshot::create();
        append(shadows->gobj());
        GOwned<GskRenderNode, gsk_render_node_unref> node(gtk_snapshot_to_node(shadows->gobj()));
        if (!node)
            return;
        m_shadowPicture = Pixels::render(node.get(), std::get<2>(key), m_shadowBounds);
        // The image stays empty here, so the next draw tries again.
        if (!m_shadowPicture)
            return;
        ++m_shadowPictures;
    }
    Pixels::appendImage(snapshot, m_shadowPicture, m_shadowBounds);
}

void Surface::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotRef) {
    GtkSnapshot* snapshot = snapshotRef->gobj();
    graphene_rect_t bounds =
        GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
    // The clips below share this outline with the shadows, so their edges coincide.
    GskRoundedRect outline = m_shape.roundedRect(bounds);

    appendShadows(snapshotRef, outline);

    if (!m_fills.empty()) {
        // Fills are painted over the full rectangle and get their rounded corners from this clip.
        gtk_snapshot_push_rounded_clip(snapshot, &outline);
        for (const auto& fill : m_fills)
            appendPaint(snapshot, bounds, fill);
        gtk_snapshot_pop(snapshot);
    }

    if (Gtk::Widget* content = child()) {
        // Without the clip the child may draw beyond the rounded corners.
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
            // A bottom band of height 24 on a surface 200 high starts at 176.
            float top = band.edge == Band::Edge::top ? 0 : bounds.size.height - height;
            graphene_rect_t strip = GRAPHENE_RECT_INIT(0, top, bounds.size.width, height);
            appendPaint(snapshot, strip, band.gradient);
        }
        gtk_snapshot_pop(snapshot);
    }

    // Drawn last and outside the clips, because the line is centred on the outline and half its
    // width lies beyond it.
    appendHairline(snapshotRef, bounds);
}

void Surface::appendHairline(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const graphene_rect_t& bounds) {
    if (!m_hairline || m_hairline->width <= 0 || bounds.size.width <= 0 || bounds.size.height <= 0)
        return;
    const float lineWidth = static_cast<float>(m_hairline->width);
    graphene_rect_t stroked;
    // A negative inset grows the rectangle, by a full line width on each side, which leaves room
    // for the outer half of the line.
    graphene_rect_inset_r(&bounds, -lineWidth, -lineWidth, &stroked);
    // On whole pixels, so the picture is composited as it was drawn, not resampled.
    const float left = std::floor(stroked.origin.x), top = std::floor(stroked.origin.y);
    // For a 1.5 point line on a 100 by 40 surface, the grown rectangle runs from -1.5 to 101.5
    // across and to 41.5 down. Rounded outwards, the area starts at -2, -2 and is 104 by 44.
    const graphene_rect_t area =
        GRAPHENE_RECT_INIT(left, top, std::ceil(stroked.origin.x + stroked.size.width) - left,
                           std::ceil(stroked.origin.y + stroked.size.height) - top);
    const int scale = std::max(1, get_scale_factor());
    std::tuple<int, int, int> key{get_width(), get_height(), scale};
    if (!m_hairlinePicture || key != m_hairlineKey) {
        m_hairlineKey = key;
        m_hairlinePicture = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32,
                                                        static_cast<int>(area.size.width) * scale,
                                                        static_cast<int>(area.size.height) * scale);
        {
            // The context lives only in this block, so it is gone before the image is flushed.
            auto context = Cairo::Context::create(m_hairlinePicture);
            context->scale(scale, scale);
            // Moves the area's corner to the image's first pixel; coming after the scale, the
            // shift is in points.
            context->translate(-area.origin.x, -area.origin.y);
            m_shape.addPath(context, bounds);
            context->set_line_width(m_hairline->width);
            // The gradient spans the surface's own bounds, not the grown area.
            context->set_source(m_hairline->gradient.cairoPattern(bounds));
            context->stroke();
        }
        m_hairlinePicture->flush();
    }
    // Bands along the edges hold the corners and the line.
    const float band = std::ceil(m_shape.roundedRect(bounds).corner[0].width + 2 * lineWidth + 1);
    const float x = area.origin.x, y = area.origin.y, w = area.size.width, h = area.size.height;
    // When opposite bands would meet there is no middle to leave out, so the whole image is added
    // once. With a radius of 10 and a line of 1 the band is 13, and a surface 20 high has an area
    // 22 high, less than 26.
    if (2 * band >= w || 2 * band >= h) {
        Pixels::appendImage(snapshot, m_hairlinePicture, area);
        return;
    }
    // The strips leave out the empty middle and must not overlap, or a translucent line would be
    // composited twice there. For a 300 by 200 surface with radius 12 and a line of 1, the band is
    // 15: the top strip covers -1 to 14, the sides 14 to 186 and the bottom 186 to 201.
    const graphene_rect_t strips[4] = {GRAPHENE_RECT_INIT(x, y, w, band),
                                       GRAPHENE_RECT_INIT(x, y + h - band, w, band),
                                       GRAPHENE_RECT_INIT(x, y + band, band, h - 2 * band),
                                       GRAPHENE_RECT_INIT(x + w - band, y + band, band, h - 2 * band)};
    for (const auto& strip : strips)
        Pixels::appendImage(snapshot, m_hairlinePicture, area, &strip);
}
