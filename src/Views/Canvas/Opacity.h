#pragma once

#include <gdkmm/rgba.h>

// The colour with its opacity scaled, as a view's opacity applies to its colour.
inline Gdk::RGBA atOpacity(const Gdk::RGBA& color, double opacity) {
    return Gdk::RGBA(color.get_red(), color.get_green(), color.get_blue(), color.get_alpha() * opacity);
}
