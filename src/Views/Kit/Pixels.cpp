#include "Views/Kit/Pixels.h"

#include <gdk/gdk.h>

namespace Pixels {

Glib::RefPtr<Gdk::Texture> texture(const unsigned char* data, int width, int height, std::size_t stride) {
    GBytes* bytes = g_bytes_new(data, stride * static_cast<std::size_t>(height));
    GdkTexture* made = gdk_memory_texture_new(width, height, GDK_MEMORY_DEFAULT, bytes, stride);
    g_bytes_unref(bytes);
    return Glib::wrap(made);
}

Glib::RefPtr<Gdk::Texture> texture(cairo_surface_t* image) {
    cairo_surface_flush(image);
    return texture(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                   cairo_image_surface_get_height(image),
                   static_cast<std::size_t>(cairo_image_surface_get_stride(image)));
}

} // namespace Pixels
