/*
 * Keeps the content's drawing as one ready picture while the processor draws the window, and draws
 * the lifted views live on top. snapshot_vfunc compares the content's render nodes with those the
 * picture was made from and reuses the picture while they match. Content that keeps changing is
 * drawn from its nodes directly, and a watch asks for one more draw once it has rested for
 * restTime, which makes the new picture. The picture's pixels also answer opaqueWithin, and
 * coverChanged tells when that answer has turned.
 */
#include "Views/Kit/PictureLayer.h"

#include "Views/Kit/FrameTime.h"
#include "Views/Kit/Later.h"
#include "Views/Kit/LiftedView.h"
#include "Views/Kit/Pixels.h"

#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
// Whether two drawings are the same: the same nodes, or the same placings and groupings of the
// same nodes (the toolkit wraps a child's kept nodes anew each time it places them).
bool sameDrawing(GskRenderNode* a, GskRenderNode* b) {
    // The same pointer, or null on both sides, needs no look inside.
    if (a == b)
        return true;
    if (!a || !b || gsk_render_node_get_node_type(a) != gsk_render_node_get_node_type(b))
        return false;
    switch (gsk_render_node_get_node_type(a)) {
    case GSK_TRANSFORM_NODE:
        return gsk_transform_equal(gsk_transform_node_get_transform(a),
                                   gsk_transform_node_get_transform(b)) &&
               sameDrawing(gsk_transform_node_get_child(a), gsk_transform_node_get_child(b));
    case GSK_CONTAINER_NODE: {
        guint count = gsk_container_node_get_n_children(a);
        if (count != gsk_container_node_get_n_children(b))
            return false;
        for (guint i = 0; i < count; ++i)
            if (!sameDrawing(gsk_container_node_get_child(a, i), gsk_container_node_get_child(b, i)))
                return false;
        return true;
    }
    case GSK_DEBUG_NODE:
        return sameDrawing(gsk_debug_node_get_child(a), gsk_debug_node_get_child(b));
    default:
        // Other kinds of node count as changed unless they are the same object. At worst that
        // makes a new picture of an equal drawing; it never keeps an outdated one.
        return false;
    }
}

// Places a drawing by the matrix, as a plain move or scaling where it is one: the processor
// renderer draws a transform of any other kind through a picture of its own, not as it would
// draw the same move given by the toolkit.
void place(GtkSnapshot* snapshot, const graphene_matrix_t& matrix) {
    double xx, yx, xy, yy, x0, y0;
    // A matrix that is not flat, or that turns or slants, goes through whole.
    if (!graphene_matrix_to_2d(&matrix, &xx, &yx, &xy, &yy, &x0, &y0) || yx != 0 || xy != 0) {
        gtk_snapshot_transform_matrix(snapshot, &matrix);
        return;
    }
    graphene_point_t by = GRAPHENE_POINT_INIT(static_cast<float>(x0), static_cast<float>(y0));
    // The move comes before the scaling, so it is not scaled itself: with x0 at 10 and xx at 2,
    // the point 5 lands at 20.
    gtk_snapshot_translate(snapshot, &by);
    if (xx != 1 || yy != 1)
        gtk_snapshot_scale(snapshot, static_cast<float>(xx), static_cast<float>(yy));
}

} // namespace

PictureLayer::PictureLayer() {
    set_layout_manager(Gtk::BinLayout::create());
}

PictureLayer::~PictureLayer() {
    // The views are not owned here and may live on, so their pointers back to this layer are
    // cleared.
    for (LiftedView* view : m_lifted)
        view->m_layer = nullptr;
}

bool PictureLayer::lifts() const {
    return Pixels::drawnByProcessor(*this);
}

void PictureLayer::lift(LiftedView& view) {
    // A view listed twice would be drawn twice. The order of the list is the order of drawing,
    // with later views on top.
    if (std::find(m_lifted.begin(), m_lifted.end(), &view) == m_lifted.end())
        m_lifted.push_back(&view);
}

void PictureLayer::drop(LiftedView& view) {
    m_lifted.erase(std::remove(m_lifted.begin(), m_lifted.end(), &view), m_lifted.end());
}

void PictureLayer::drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    GtkSnapshot* s = snapshot->gobj();
    for (LiftedView* view : m_lifted) {
        graphene_matrix_t placing;
        if (!view->is_drawable() || !gtk_widget_compute_transform(view->gobj(), gobj(), &placing))
            continue;
        // Under the clips and opacities of the views it lies in, as the toolkit would draw it.
        gtk_snapshot_save(s);
        double opacity = view->get_opacity();
        int pushed = 0;
        bool shown = true;
        for (Gtk::Widget* around = view->get_parent(); around && around != this;
             around = around->get_parent()) {
            // Opacities multiply up to this layer, whose own is left out: a view at 0.5 inside a
            // parent at 0.8 is drawn at 0.4.
            opacity *= around->get_opacity();
            graphene_rect_t bounds;
            if (around->get_overflow() != Gtk::Overflow::HIDDEN)
                continue;
            if (!gtk_widget_compute_bounds(around->gobj(), gobj(), &bounds)) {
                // With a clip that cannot be worked out the view is left undrawn, as it might
                // otherwise spill out of its parent.
                shown = false;
                break;
            }
            // The bounds are in this layer's coordinates, so the clips have to be pushed before
            // the view's own placing is applied.
            gtk_snapshot_push_clip(s, &bounds);
            ++pushed;
        }
        if (shown && opacity > 0) {
            if (opacity < 1) {
                gtk_snapshot_push_opacity(s, opacity);
                ++pushed;
            }
            place(s, placing);
            view->drawLifted(snapshot);
        }
        // The count covers clips and opacity alike, so pushes and pops also balance when the loop
        // above broke off early.
        for (; pushed > 0; --pushed)
            gtk_snapshot_pop(s);
        gtk_snapshot_restore(s);
    }
}

void PictureLayer::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    Gtk::Widget* content = child();
    if (!content || !lifts()) {
        // The child is drawn the usual way here, and a picture kept from before would only hold
        // memory.
        forget();
        if (content)
            snapshot_child(*content, snapshot);
        return;
    }
    Node drawn = drawingOf(*content);
    if (!drawn) {
        forget();
        drawLifted(snapshot);
        return;
    }
    int scale = std::max(1, get_scale_factor());
    // A picture made at another scale factor has the wrong number of pixels, so it is replaced
    // even when the drawing is the same.
    if (!m_picture || scale != m_scale || !sameDrawing(drawn.get(), m_drawn.get())) {
        if (moving(drawn.get())) {
            gtk_snapshot_append_node(snapshot->gobj(), drawn.get());
            // Kept for the next call of moving(), which compares against it. The old picture and
            // m_drawn stay too, so a drawing that returns to its former state finds its picture
            // again.
            m_drawnAsIs = std::move(drawn);
            awaitRest();
            drawLifted(snapshot);
            return;
        }
        graphene_rect_t area;
        auto image = Pixels::render(drawn.get(), scale, area);
        if (!image) {
            forget();
            drawLifted(snapshot);
            return;
        }
        auto picture = Gtk::Snapshot::create();
        Pixels::appendImage(picture, image, area);
        m_picture.reset(gtk_snapshot_to_node(picture->gobj()));
        m_image = image;
        m_left = static_cast<int>(area.origin.x);
        m_top = static_cast<int>(area.origin.y);
        m_scale = scale;
        // The count tells opaqueWithin that its remembered answer belongs to an older picture.
        ++m_pictures;
        // Emission is handed to later() because this runs in the middle of drawing. Only a changed
        // answer for the area last asked about is reported.
        if (!m_askedArea.has_zero_area() && opaque(m_askedArea) != m_askedOpaque)
            later(*this, [this] { coverChanged.emit(); });
    }
    m_drawn = std::move(drawn);
    // The same node as long as the drawing is the same: the window sees nothing changed here.
    gtk_snapshot_append_node(snapshot->gobj(), m_picture.get());
    drawLifted(snapshot);
}

bool PictureLayer::moving(GskRenderNode* drawn) {
    gint64 now = FrameTime::now(get_frame_clock());
    // Drawn again as it was at the last frame: it has not changed since.
    bool changed = !m_drawnAsIs || !sameDrawing(drawn, m_drawnAsIs.get());
    // Judged by the change before this one, hence ahead of the update below; otherwise every
    // change would count as moving. A first change after a rest is therefore pictured at once, and
    // a second within restTime is drawn as it is.
    bool moving = m_changedAt && now - *m_changedAt < restTime;
    if (changed)
        m_changedAt = now;
    if (!moving)
        m_drawnAsIs.reset();
    return moving;
}

void PictureLayer::awaitRest() {
    // One watch is enough, since it reads m_changedAt afresh on each tick and so waits on when the
    // content changes again.
    if (m_restWatch.running())
        return;
    m_restWatch.start([this](const Glib::RefPtr<Gdk::FrameClock>& clock) {
        if (FrameTime::now(clock) - m_changedAt.value_or(0) < restTime)
            return true;
        // In the draw this brings, moving() finds the same drawing and the rest time over, so the
        // picture gets made.
        queue_draw();
        return false;
    });
}

void PictureLayer::forget() {
    m_drawnAsIs.reset();
    m_drawn.reset();
    m_picture.reset();
    m_image.reset();
}

bool PictureLayer::opaqueWithin(const Gdk::Rectangle& area) {
    // Scanning pixels is slow, so the answer is worked out again only for another area or a newer
    // picture.
    if (!(area == m_askedArea) || m_askedPictures != m_pictures) {
        m_askedArea = area;
        m_askedPictures = m_pictures;
        m_askedOpaque = opaque(area);
    }
    return m_askedOpaque;
}

bool PictureLayer::opaque(const Gdk::Rectangle& area) const {
    if (!m_image || area.has_zero_area())
        return false;
    int scale = m_scale;
    int width = m_image->get_width(), height = m_image->get_height();
    // From the layer's coordinates to the picture's pixels: with the picture's left at 10 and
    // scale 2, an area starting at 30 begins at pixel column 40.
    int left = (area.get_x() - m_left) * scale, top = (area.get_y() - m_top) * scale;
    int right = left + area.get_width() * scale, bottom = top + area.get_height() * scale;
    // An area reaching beyond the picture is not fully covered by it, and this also keeps the loop
    // below inside the pixel data.
    if (left < 0 || top < 0 || right > width || bottom > height)
        return false;
    const unsigned char* data = m_image->get_data();
    int stride = m_image->get_stride();
    for (int y = top; y < bottom; ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before it is read as
        // 32-bit pixels. Their top eight bits are the alpha, and one pixel below 0xff settles the
        // answer.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = left; x < right; ++x)
            if ((row[x] >> 24) != 0xff)
                return false;
    }
    return true;
}
