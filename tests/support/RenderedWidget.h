#pragma once

#include "Platform/GObjectPtr.h"

#include <gdk/gdk.h>
#include <gdkmm/rectangle.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gtk {
class Widget;
}

// A widget drawn into pixels by a renderer of its window's kind, as the screen would show it.
class RenderedWidget {
public:
    struct Pixel {
        int red, green, blue, alpha; // 0 to 255, not premultiplied
    };

    // The widget must be shown in a mapped window.
    explicit RenderedWidget(Gtk::Widget& widget);
    RenderedWidget(const RenderedWidget&) = delete;
    RenderedWidget& operator=(const RenderedWidget&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel at(int x, int y) const;
    // Saves the picture, for looking at a failure.
    void savePng(const std::string& path) const;

private:
    GObjectPtr<GdkTexture> m_texture;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
};

// The largest difference of any channel between two drawings, over what both cover (within the
// area where one is given); colours compared premultiplied when asked, where those of nearly
// clear pixels say little.
int largestDifference(const RenderedWidget& a, const RenderedWidget& b,
                      const std::optional<Gdk::Rectangle>& area = std::nullopt, bool premultiplied = false);

// Whether the widget comes to show the colour (0xRRGGBB, each channel within 2) in its middle
// within ten seconds; the picture is saved at `picture` when it does not, for looking at.
bool comesToShowColour(Gtk::Widget& widget, std::uint32_t rgb, const std::string& picture);
