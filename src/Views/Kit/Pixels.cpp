/*
 * Paints cairo drawings into images or textures and adds such images to a snapshot. All painting
 * goes through `image`: `draw` copies its result into a texture, and `render` replays a node tree
 * into it and reports the area it covers. That image and area then go to `appendImage`, which fits
 * one onto the other at whatever scale the image was made.
 */
#include "Views/Kit/Pixels.h"

#include <cairomm/surface.h>
#include <gdkmm/memorytexture.h>
#include <glibmm/bytes.h>
#include <gtk/gtk.h>

#include <cmath>

namespace Pixels {

Glib::RefPtr<Gdk::Texture> texture(const unsigned char* data, int width, int height, std::size_t stride) {
    auto bytes = Glib::Bytes::create(data, stride * static_cast<std::size_t>(height));
    return Gdk::MemoryTexture::create(width, height, Gdk::MemoryTexture::DEFAULT_FORMAT, bytes, stride);
}

Cairo::RefPtr<Cairo::ImageSurface>
image(int width, int height, const std::function<void(const Cairo::RefPtr<Cairo::Context>&)>& paint) {
    auto picture = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, width, height);
    {
        // The context ends with this scope, before the flush, so the drawing is in the pixels when
        // callers read them.
        auto context = Cairo::Context::create(picture);
        paint(context);
    }
    picture->flush();
    return picture;
}

Glib::RefPtr<Gdk::Texture> draw(int width, int height,
                                const std::function<void(const Cairo::RefPtr<Cairo::Context>&)>& paint) {
    auto image = Pixels::image(width, height, paint);
    return texture(image->get_data(), image->get_width(), image->get_height(),
                   static_cast<std::size_t>(image->get_stride()));
}

void appendImage(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const Cairo::RefPtr<Cairo::ImageSurface>& image,
                 const graphene_rect_t& area, const graphene_rect_t* part) {
    int width = image->get_width(), height = image->get_height();
    graphene_rect_t drawn = area;
    // `drawn` shrinks to the common part, but the scale below still comes from the whole area, so
    // a part shows the same pixels it has in the full picture.
    if (part && !graphene_rect_intersection(&area, part, &drawn))
        return;
    if (width <= 0 || height <= 0 || drawn.size.width <= 0 || drawn.size.height <= 0)
        return;
    // The drawing is bounded to the part: nothing beyond it is composited.
    auto cr = snapshot->append_cairo(&drawn);
    cr->translate(area.origin.x, area.origin.y);
    cr->scale(area.size.width / width, area.size.height / height);
    cr->set_source(image, 0, 0);
    cr->paint();
}

bool drawnByProcessor(const Gtk::Widget& widget) {
    GtkNative* native = gtk_widget_get_native(const_cast<GtkWidget*>(widget.gobj()));
    GskRenderer* renderer = native ? gtk_native_get_renderer(native) : nullptr;
    return renderer && GSK_IS_CAIRO_RENDERER(renderer);
}

Cairo::RefPtr<Cairo::ImageSurface> render(GskRenderNode* drawing, int scale, graphene_rect_t& area) {
    graphene_rect_t bounds;
    gsk_render_node_get_bounds(drawing, &bounds);
    // Edges round outwards so nothing is cut: x 0.5 with width 10 gives left 0 and width 11.
    float left = std::floor(bounds.origin.x), top = std::floor(bounds.origin.y);
    float width = std::ceil(bounds.origin.x + bounds.size.width) - left;
    float height = std::ceil(bounds.origin.y + bounds.size.height) - top;
    if (width <= 0 || height <= 0)
        return {};
    area = GRAPHENE_RECT_INIT(left, top, width, height);
    return image(static_cast<int>(width) * scale, static_cast<int>(height) * scale,
                 [&](const Cairo::RefPtr<Cairo::Context>& cr) {
                     // The shift is in points, so it follows the scale: the point (left, top)
                     // lands on pixel (0, 0).
                     cr->scale(scale, scale);
                     cr->translate(-left, -top);
                     gsk_render_node_draw(drawing, cr->cobj());
                 });
}

} // namespace Pixels
