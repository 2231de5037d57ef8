#include "Views/Kit/Motion.h"

#include <algorithm>

namespace {
double bezier(double t, double p1, double p2) {
    double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}
} // namespace

double Curve::at(double time) const {
    time = std::clamp(time, 0.0, 1.0);
    // x(t) rises monotonically for control points inside [0, 1]: bisect for the t giving the time.
    double low = 0, high = 1, t = time;
    for (int i = 0; i < 40; ++i) {
        t = (low + high) / 2;
        if (bezier(t, x1, x2) < time)
            low = t;
        else
            high = t;
    }
    return bezier(t, y1, y2);
}
