/*
 * Turns a live widget into a block of pixels that can be read, compared and saved. The constructor
 * does all the drawing: it waits for a frame, records the widget as a render node, renders that
 * off screen and downloads the result, so a finished object holds a fixed picture. Single pixels
 * are read from the downloaded bytes, and both the comparison and the wait for a colour go through
 * that reader. The saved image comes from a texture built on the same bytes.
 */
#include "support/RenderedWidget.h"

#include "Platform/GOwned.h"
#include "Platform/SignalConnection.h"
#include "support/MainLoop.h"

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

RenderedWidget::RenderedWidget(Gtk::Widget& widget) {
    m_width = widget.get_width();
    m_height = widget.get_height();
    GtkNative* native = gtk_widget_get_native(widget.gobj());
    GskRenderer* renderer = native ? gtk_native_get_renderer(native) : nullptr;
    if (!renderer || m_width <= 0 || m_height <= 0)
        throw std::runtime_error("the widget is not shown in a mapped window");
    // Let the window lay out and paint what changed first, so the picture is the one on screen.
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget.gobj());
    if (clock) {
        bool painted = false;
        SignalConnection handler(
            clock, "after-paint",
            G_CALLBACK(+[](GdkFrameClock*, gpointer flag) { *static_cast<bool*>(flag) = true; }), &painted);
        // Asks for a frame even when nothing in the widget has changed; an idle window might
        // otherwise paint none and the wait below would have nothing to end it. The handler is
        // connected first, so that this frame's signal is not missed.
        widget.queue_draw();
        runUntil([&] { return painted; });
    }
    auto paintable = GObjectPtr<GdkPaintable>::adopt(gtk_widget_paintable_new(widget.gobj()));
    GtkSnapshot* snapshot = gtk_snapshot_new();
    gdk_paintable_snapshot(paintable.get(), snapshot, m_width, m_height);
    // Takes over the snapshot, which therefore needs no release of its own, and gives null when
    // nothing was recorded.
    GOwned<GskRenderNode, gsk_render_node_unref> node(gtk_snapshot_free_to_node(snapshot));
    paintable.reset();
    if (!node)
        throw std::runtime_error("the widget drew nothing");
    // Drawn by a renderer of the window's kind that has drawn nothing yet: the window's own GL
    // renderer carries state from its last frame into an offscreen picture, where a rounded clip
    // equal to one the window just drew comes out mirrored top to bottom.
    auto fresh = GObjectPtr<GskRenderer>::adopt(gsk_renderer_new_for_surface(gtk_native_get_surface(native)));
    graphene_rect_t viewport =
        GRAPHENE_RECT_INIT(0, 0, static_cast<float>(m_width), static_cast<float>(m_height));
    auto rendered = GObjectPtr<GdkTexture>::adopt(
        fresh ? gsk_renderer_render_texture(fresh.get(), node.get(), &viewport) : nullptr);
    node.reset();
    if (rendered) {
        // Four bytes a pixel and no padding between rows: a picture 100 by 50 has a stride of 400
        // and takes 20000 bytes. at() computes its index from the same layout.
        gsize stride = static_cast<gsize>(m_width) * 4;
        m_bytes.resize(stride * m_height);
        gdk_texture_download(rendered.get(), m_bytes.data(), stride);
        rendered.reset();
        // A copy in memory, so the picture outlives the renderer.
        GBytesPtr bytes(g_bytes_new(m_bytes.data(), m_bytes.size()));
        m_texture = GObjectPtr<GdkTexture>::adopt(
            gdk_memory_texture_new(m_width, m_height, GDK_MEMORY_DEFAULT, bytes.get(), stride));
    }
    // A renderer must be unrealized before its last reference goes. This comes before the check
    // below, so it also happens when the drawing failed.
    if (fresh)
        gsk_renderer_unrealize(fresh.get());
    if (!m_texture)
        throw std::runtime_error("the widget could not be drawn");
}

RenderedWidget::Pixel RenderedWidget::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("pixel outside the picture");
    // Cairo's ARGB32: premultiplied, blue first in memory on little-endian machines.
    const std::uint8_t* p = &m_bytes[(static_cast<std::size_t>(y) * m_width + x) * 4];
    int alpha = p[3];
    // Divides by alpha with rounding: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
    // fully clear pixel has no colour to recover and reads as 0.
    auto unpremultiply = [alpha](int value) { return alpha ? (value * 255 + alpha / 2) / alpha : 0; };
    return {unpremultiply(p[2]), unpremultiply(p[1]), unpremultiply(p[0]), alpha};
}

void RenderedWidget::savePng(const std::string& path) const {
    gdk_texture_save_to_png(m_texture.get(), path.c_str());
}

int largestDifference(const RenderedWidget& a, const RenderedWidget& b,
                      const std::optional<Gdk::Rectangle>& area, bool premultiplied) {
    // Starts from the part both pictures cover and narrows it to the area, so at() is never asked
    // for a pixel outside either. When nothing is left the loops do not run and the result is 0.
    int left = 0, top = 0, right = std::min(a.width(), b.width()), bottom = std::min(a.height(), b.height());
    if (area) {
        left = std::max(left, area->get_x());
        top = std::max(top, area->get_y());
        right = std::min(right, area->get_x() + area->get_width());
        bottom = std::min(bottom, area->get_y() + area->get_height());
    }
    // Weighs a colour by its alpha: red 255 against red 0, both at alpha 2, differs by 255 as it
    // stands but by 2 premultiplied. Alpha itself is compared unweighted.
    auto channel = [&](int value, int alpha) { return premultiplied ? value * alpha / 255 : value; };
    int largest = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            auto p = a.at(x, y), q = b.at(x, y);
            largest = std::max({largest, std::abs(channel(p.red, p.alpha) - channel(q.red, q.alpha)),
                                std::abs(channel(p.green, p.alpha) - channel(q.green, q.alpha)),
                                std::abs(channel(p.blue, p.alpha) - channel(q.blue, q.alpha)),
                                std::abs(p.alpha - q.alpha)});
        }
    return largest;
}

bool comesToShowColour(Gtk::Widget& widget, std::uint32_t rgb, const std::string& picture) {
    // Looks only at the low byte, so the caller shifts the wanted channel down: 0x22B8CF >> 8 ends
    // in 0xB8, which is 184, and 182 to 186 pass.
    auto near = [](int channel, std::uint32_t wanted) { return std::abs(channel - int(wanted & 0xff)) <= 2; };
    bool shown = runUntil(
        [&] {
            // Each check draws the widget anew, which runs the main loop again inside this wait. A
            // widget that is not in a mapped window ends the wait with the constructor's
            // exception.
            RenderedWidget drawn(widget);
            auto pixel = drawn.at(drawn.width() / 2, drawn.height() / 2);
            return near(pixel.red, rgb >> 16) && near(pixel.green, rgb >> 8) && near(pixel.blue, rgb);
        },
        10);
    if (!shown)
        RenderedWidget(widget).savePng(picture);
    return shown;
}
