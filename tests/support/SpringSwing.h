#pragma once

#include "Views/Kit/Motion.h"

#include <cmath>

// Where a spring of response r and damping fraction z < 1 swings past its end most: half a damped
// swing after it set off, r / (2 sqrt(1 - z^2)), by exp(-pi z / sqrt(1 - z^2)) of its way.
struct SpringSwing {
    // Seconds after the run set off.
    double peak;
    // How far past its end, as a part of the way from its start.
    double past;
};

inline SpringSwing springSwing(const Motion& spring) {
    constexpr double pi = 3.141592653589793;
    double root = std::sqrt(1 - spring.dampingFraction * spring.dampingFraction);
    return {spring.seconds / (2 * root), std::exp(-pi * spring.dampingFraction / root)};
}
