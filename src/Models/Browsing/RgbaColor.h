#pragma once

// A colour with components from 0 to 1, as the toolkit draws it.
struct RgbaColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const RgbaColor&) const = default;
};
