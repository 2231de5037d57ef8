#pragma once

#include "Models/Browsing/RgbaColor.h"

#include <gdkmm/rgba.h>

// The model's colour as the toolkit's.
inline Gdk::RGBA toRgba(const RgbaColor& color) {
    return Gdk::RGBA(color.red, color.green, color.blue, color.alpha);
}
