#pragma once

// A timing curve: the cubic Bézier from (0, 0) to (1, 1) through two control points, as CSS
// writes it.
struct Curve {
    double x1, y1, x2, y2;

    // The eased progress at the fraction of time (both from 0 to 1).
    double at(double time) const;

    static constexpr Curve linear() { return {0, 0, 1, 1}; }
    static constexpr Curve easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr Curve easeOut() { return {0, 0, 0.58, 1}; }
    static constexpr Curve easeInOut() { return {0.42, 0, 0.58, 1}; }
    // How a spring renders here: a quick rise that settles without bouncing.
    static constexpr Curve spring() { return {0.25, 0.9, 0.35, 1}; }
};

// A curve run over a duration.
struct Motion {
    double seconds;
    Curve curve;

    // A spring of the given response (its damping only softens the settle, which the curve has).
    static constexpr Motion spring(double response = 0.3) { return {response, Curve::spring()}; }
    static constexpr Motion easeInOut(double seconds) { return {seconds, Curve::easeInOut()}; }
    static constexpr Motion easeIn(double seconds) { return {seconds, Curve::easeIn()}; }
    static constexpr Motion easeOut(double seconds) { return {seconds, Curve::easeOut()}; }
    static constexpr Motion linear(double seconds) { return {seconds, Curve::linear()}; }
};
