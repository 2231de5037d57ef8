#pragma once

#include "Models/Browsing/RgbaColor.h"

#include <gdkmm/rgba.h>

#include <string>

// Every colour the views work out rather than take from the palette: read from stored text, from
// the model, or a colour at another opacity.

// Reads an accent colour stored as hexadecimal text ("#7B5CFA", "7bf"). Never fails: a text of
// the wrong length gives the system purple, digits that cannot be read give their leading value.
Gdk::RGBA hexToColor(const std::string& text);

// The model's colour as the toolkit's.
inline Gdk::RGBA toRgba(const RgbaColor& color) {
    return Gdk::RGBA(color.red, color.green, color.blue, color.alpha);
}

// The colour at an opacity, as a view's opacity applies to its colour: the opacity scales the
// colour's own, so a page's translucent theme colour stays fainter than an opaque one.
inline Gdk::RGBA atOpacity(const Gdk::RGBA& color, double opacity) {
    return Gdk::RGBA(color.get_red(), color.get_green(), color.get_blue(), color.get_alpha() * opacity);
}

// The colour a fraction of the way from one to the other, as a fade from one to the other shows
// it: blended premultiplied, so a fade to clear keeps the colour it fades and only loses its
// opacity. A fraction beyond either end stays at it, so a spring's swing past its end does not
// overshoot the colour.
Gdk::RGBA mix(const Gdk::RGBA& from, const Gdk::RGBA& to, double fraction);

// White at an opacity, the colour of the lines, faint fills and quiet symbols.
inline Gdk::RGBA white(double opacity) {
    return atOpacity(Gdk::RGBA(1, 1, 1, 1), opacity);
}
