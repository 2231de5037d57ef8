#pragma once

#include <cairo.h>
#include <gdkmm/texture.h>

#include <cstddef>

// Small helpers of the views that draw their endless animations from pictures made once or a
// few times a second on the processor.
namespace Pixels {
// The premultiplied pixels of a cairo image (ARGB32, the memory texture's default format) as a
// texture, copied.
Glib::RefPtr<Gdk::Texture> texture(const unsigned char* data, int width, int height, std::size_t stride);
// The same of a cairo image surface, once its drawing is flushed.
Glib::RefPtr<Gdk::Texture> texture(cairo_surface_t* image);
} // namespace Pixels
