#include "Views/Kit/Pixels.h"

#include <cairomm/surface.h>
#include <gdkmm/memorytexture.h>
#include <glibmm/bytes.h>

namespace Pixels {

Glib::RefPtr<Gdk::Texture> texture(const unsigned char* data, int width, int height, std::size_t stride) {
    auto bytes = Glib::Bytes::create(data, stride * static_cast<std::size_t>(height));
    return Gdk::MemoryTexture::create(width, height, Gdk::MemoryTexture::DEFAULT_FORMAT, bytes, stride);
}

Cairo::RefPtr<Cairo::ImageSurface>
image(int width, int height, const std::function<void(const Cairo::RefPtr<Cairo::Context>&)>& paint) {
    auto picture = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, width, height);
    {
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

} // namespace Pixels
