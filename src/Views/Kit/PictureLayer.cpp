#include "Views/Kit/PictureLayer.h"

#include "Views/Kit/Later.h"
#include "Views/Kit/LiftedView.h"

#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
// Whether two drawings are the same: the same nodes, or the same placings and groupings of the
// same nodes (the toolkit wraps a child's kept nodes anew each time it places them).
bool sameDrawing(GskRenderNode* a, GskRenderNode* b) {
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
        return false;
    }
}

// Places a drawing by the matrix, as a plain move or scaling where it is one: the processor
// renderer draws a transform of any other kind through a picture of its own, not as it would
// draw the same move given by the toolkit.
void place(GtkSnapshot* snapshot, const graphene_matrix_t& matrix) {
    double xx, yx, xy, yy, x0, y0;
    if (!graphene_matrix_to_2d(&matrix, &xx, &yx, &xy, &yy, &x0, &y0) || yx != 0 || xy != 0) {
        gtk_snapshot_transform_matrix(snapshot, &matrix);
        return;
    }
    graphene_point_t by = GRAPHENE_POINT_INIT(static_cast<float>(x0), static_cast<float>(y0));
    gtk_snapshot_translate(snapshot, &by);
    if (xx != 1 || yy != 1)
        gtk_snapshot_scale(snapshot, static_cast<float>(xx), static_cast<float>(yy));
}

bool processorRenderer(const Gtk::Widget& widget) {
    GtkNative* native = gtk_widget_get_native(const_cast<GtkWidget*>(widget.gobj()));
    GskRenderer* renderer = native ? gtk_native_get_renderer(native) : nullptr;
    return renderer && GSK_IS_CAIRO_RENDERER(renderer);
}
} // namespace

PictureLayer::PictureLayer() {
    set_layout_manager(Gtk::BinLayout::create());
}

PictureLayer::~PictureLayer() {
    for (LiftedView* view : m_lifted)
        view->m_layer = nullptr;
}

bool PictureLayer::lifts() const {
    return processorRenderer(*this);
}

void PictureLayer::lift(LiftedView& view) {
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
            opacity *= around->get_opacity();
            graphene_rect_t bounds;
            if (around->get_overflow() != Gtk::Overflow::HIDDEN)
                continue;
            if (!gtk_widget_compute_bounds(around->gobj(), gobj(), &bounds)) {
                shown = false;
                break;
            }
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
        for (; pushed > 0; --pushed)
            gtk_snapshot_pop(s);
        gtk_snapshot_restore(s);
    }
}

void PictureLayer::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    Gtk::Widget* content = child();
    if (!content || !lifts()) {
        forget();
        if (content)
            snapshot_child(*content, snapshot);
        return;
    }
    GtkSnapshot* drawing = gtk_snapshot_new();
    gtk_widget_snapshot_child(gobj(), content->gobj(), drawing);
    Node drawn(gtk_snapshot_free_to_node(drawing));
    if (!drawn) {
        forget();
        drawLifted(snapshot);
        return;
    }
    int scale = std::max(1, get_scale_factor());
    if (!m_picture || scale != m_scale || !sameDrawing(drawn.get(), m_drawn.get())) {
        // On whole pixels, so the picture is composited as it was drawn, not resampled.
        graphene_rect_t bounds;
        gsk_render_node_get_bounds(drawn.get(), &bounds);
        float left = std::floor(bounds.origin.x), top = std::floor(bounds.origin.y);
        float width = std::ceil(bounds.origin.x + bounds.size.width) - left;
        float height = std::ceil(bounds.origin.y + bounds.size.height) - top;
        if (width <= 0 || height <= 0) {
            forget();
            drawLifted(snapshot);
            return;
        }
        cairo_surface_t* image = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(width) * scale, static_cast<int>(height) * scale);
        cairo_surface_set_device_scale(image, scale, scale);
        cairo_t* cr = cairo_create(image);
        cairo_translate(cr, -left, -top);
        gsk_render_node_draw(drawn.get(), cr);
        cairo_destroy(cr);
        graphene_rect_t area = GRAPHENE_RECT_INIT(left, top, width, height);
        Node picture(gsk_cairo_node_new(&area));
        cr = gsk_cairo_node_get_draw_context(picture.get());
        cairo_set_source_surface(cr, image, left, top);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        m_image.reset(image);
        m_left = static_cast<int>(left);
        m_top = static_cast<int>(top);
        m_picture = std::move(picture);
        m_scale = scale;
        ++m_pictures;
        if (!m_askedArea.has_zero_area() && opaque(m_askedArea) != m_askedOpaque)
            later(*this, [this] { coverChanged.emit(); });
    }
    m_drawn = std::move(drawn);
    // The same node as long as the drawing is the same: the window sees nothing changed here.
    gtk_snapshot_append_node(snapshot->gobj(), m_picture.get());
    drawLifted(snapshot);
}

void PictureLayer::forget() {
    m_drawn.reset();
    m_picture.reset();
    m_image.reset();
}

bool PictureLayer::opaqueWithin(const Gdk::Rectangle& area) {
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
    int width = cairo_image_surface_get_width(m_image.get());
    int height = cairo_image_surface_get_height(m_image.get());
    int left = (area.get_x() - m_left) * scale, top = (area.get_y() - m_top) * scale;
    int right = left + area.get_width() * scale, bottom = top + area.get_height() * scale;
    if (left < 0 || top < 0 || right > width || bottom > height)
        return false;
    const unsigned char* data = cairo_image_surface_get_data(m_image.get());
    int stride = cairo_image_surface_get_stride(m_image.get());
    for (int y = top; y < bottom; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = left; x < right; ++x)
            if ((row[x] >> 24) != 0xff)
                return false;
    }
    return true;
}
