#pragma once

#include "support/RenderedWidget.h"

#include <algorithm>
#include <cmath>

// Readability of drawn colours, as WCAG measures it.
namespace Contrast {
using Pixel = RenderedWidget::Pixel;

// The relative luminance of an sRGB colour.
inline double luminance(const Pixel& pixel) {
    auto linear = [](int value) {
        double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}
// The contrast ratio of two colours: 1 for equal colours, 21 for black against white.
inline double ratio(const Pixel& a, const Pixel& b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// White text at that opacity, drawn over the pixel.
inline Pixel whiteOver(const Pixel& under, double opacity) {
    auto mix = [&](int value) {
        return static_cast<int>(std::lround(opacity * 255 + (1 - opacity) * value));
    };
    return {mix(under.red), mix(under.green), mix(under.blue), 255};
}
} // namespace Contrast
