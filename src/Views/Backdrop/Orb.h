#pragma once

#include <array>

// One drifting glow of the plasma backdrop. Positions are fractions of the field; the radius is
// in points and does not grow with the field.
struct Orb {
    double cx, cy; // resting centre
    double dx, dy; // drift amplitude
    double fx, fy; // radians of motion per unit of phase
    double r, g, b;
    double opacity; // at the centre
    double radius;

    struct Point {
        double x, y;
    };
    // The centre at a phase, in a field of the given size: from the phase alone, so any frame can
    // be drawn without history.
    Point centre(double phase, double width, double height) const;

    // The backdrop's twelve glows, in drawing order.
    static const std::array<Orb, 12> defaults;
};
