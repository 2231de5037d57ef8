#pragma once

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gdkmm/texture.h>
#include <graphene.h>
#include <gsk/gsk.h>
#include <gtkmm/snapshot.h>
#include <gtkmm/widget.h>

#include <cstddef>
#include <functional>

// Small helpers of the views that draw their endless animations from pictures made once or a
// few times a second on the processor.
namespace Pixels {
// The premultiplied pixels of a cairo image (ARGB32, the memory texture's default format) as a
// texture, copied.
Glib::RefPtr<Gdk::Texture> texture(const unsigned char* data, int width, int height, std::size_t stride);
// A picture of the size, starting clear, drawn by `paint` through cairo, as a texture.
Glib::RefPtr<Gdk::Texture> draw(int width, int height,
                                const std::function<void(const Cairo::RefPtr<Cairo::Context>&)>& paint);
// A picture of the size, starting clear, drawn by `paint` through cairo, as an image.
Cairo::RefPtr<Cairo::ImageSurface>
image(int width, int height, const std::function<void(const Cairo::RefPtr<Cairo::Context>&)>& paint);
// Adds a picture made on the processor, scaled to the area, as a drawing of its own: the
// toolkit's processor renderer converts a texture pixel by pixel each time it draws it, and the
// window is drawn whole at each step of its animations, where an image is composited as it is.
// With a part, only what lies within it is added.
void appendImage(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const Cairo::RefPtr<Cairo::ImageSurface>& image,
                 const graphene_rect_t& area, const graphene_rect_t* part = nullptr);
// Whether the window the widget is in is drawn by the toolkit's processor renderer (cairo), which
// draws every node anew at each frame: only there do pictures made once pay.
bool drawnByProcessor(const Gtk::Widget& widget);
// The drawing rendered once on the processor, at the display's scale, on whole pixels, so it is
// composited as it was drawn, not resampled; `area` is where it lies, in points. None for a
// drawing of no area.
Cairo::RefPtr<Cairo::ImageSurface> render(GskRenderNode* drawing, int scale, graphene_rect_t& area);
} // namespace Pixels
