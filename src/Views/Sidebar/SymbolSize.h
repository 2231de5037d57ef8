#pragma once

// The pixel size of a symbol drawn at a font size in points: a symbol glyph stands about a fifth
// taller than the font's size, and the icon theme's symbols fill their square.
constexpr int symbolPixels(double points) {
    return static_cast<int>(points * 1.2 + 0.5);
}
