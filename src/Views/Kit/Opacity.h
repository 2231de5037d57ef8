#pragma once

#include <gdkmm/rgba.h>

// White at an opacity, the colour of the strip's lines, faint fills and quiet symbols.
inline Gdk::RGBA white(double opacity) {
    return Gdk::RGBA(1, 1, 1, opacity);
}

// The colour with its opacity scaled, as a view's opacity applies to its colour.
inline Gdk::RGBA atOpacity(const Gdk::RGBA& color, double opacity) {
    return Gdk::RGBA(color.get_red(), color.get_green(), color.get_blue(), color.get_alpha() * opacity);
}
