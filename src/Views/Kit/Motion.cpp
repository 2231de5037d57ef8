#include "Views/Kit/Motion.h"

#include <algorithm>
#include <cmath>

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

namespace {
// A spring at rest moves less than its precision in one frame of this rate.
constexpr double framesPerSecond = 60;
constexpr double twoPi = 6.283185307179586;
} // namespace

MotionRun::MotionRun(double from, double to, double velocity, Motion motion)
    : m_from(from), m_to(to), m_velocity(velocity), m_motion(motion) {}

double MotionRun::valueAt(double seconds) const {
    double t = std::max(0.0, seconds);
    if (m_motion.kind == Motion::Kind::ease) {
        double span = m_motion.seconds;
        double s = span > 0 ? std::clamp(t / span, 0.0, 1.0) : 1;
        // The speed it had fades out by the end: s (1 - s)^2 starts at slope 1 and ends at rest.
        return m_from + (m_to - m_from) * m_motion.curve.at(s) + m_velocity * span * s * (1 - s) * (1 - s);
    }
    double omega = twoPi / m_motion.seconds;
    double zeta = std::max(0.0, m_motion.dampingFraction);
    double x0 = m_from - m_to;
    double v0 = m_velocity;
    double offset;
    if (std::abs(zeta - 1) < 1e-6) {
        offset = std::exp(-omega * t) * (x0 + (v0 + omega * x0) * t);
    } else if (zeta < 1) {
        double decay = zeta * omega;
        double damped = omega * std::sqrt(1 - zeta * zeta);
        offset = std::exp(-decay * t) *
                 (x0 * std::cos(damped * t) + (v0 + decay * x0) / damped * std::sin(damped * t));
    } else {
        double root = std::sqrt(zeta * zeta - 1);
        double r1 = -omega * (zeta - root), r2 = -omega * (zeta + root);
        double c2 = (v0 - r1 * x0) / (r2 - r1);
        offset = (x0 - c2) * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return m_to + offset;
}

double MotionRun::velocityAt(double seconds) const {
    // A small step either side; at the start, the step ahead alone.
    constexpr double h = 1e-4;
    double before = std::max(0.0, seconds - h);
    double after = seconds + h;
    return (valueAt(after) - valueAt(before)) / (after - before);
}

bool MotionRun::finishedAt(double seconds, double precision) const {
    if (m_motion.kind == Motion::Kind::ease)
        return seconds >= m_motion.seconds;
    return std::abs(valueAt(seconds) - m_to) <= precision &&
           std::abs(velocityAt(seconds)) <= precision * framesPerSecond;
}
