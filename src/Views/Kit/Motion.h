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
    // How a spring renders where only a CSS transition can carry it: a quick rise that settles
    // without bouncing.
    static constexpr Curve spring() { return {0.25, 0.9, 0.35, 1}; }
};

// How a value goes from where it is to where it is sent: along a curve over a duration (an
// ease), or as a damped spring of a response (the period of its undamped swing, in seconds) and
// a damping fraction (1 settles without overshooting, less swings past the end and back).
struct Motion {
    enum class Kind { ease, spring };

    Kind kind = Kind::ease;
    // An ease's duration, a spring's response; 0 or less jumps.
    double seconds = 0;
    Curve curve = Curve::linear();
    double dampingFraction = 1;

    bool jumps() const { return seconds <= 0; }

    static constexpr Motion spring(double response = 0.3, double dampingFraction = 0.825) {
        return {Kind::spring, response, Curve::linear(), dampingFraction};
    }
    static constexpr Motion ease(double seconds, Curve curve) { return {Kind::ease, seconds, curve, 1}; }
    static constexpr Motion easeInOut(double seconds) { return ease(seconds, Curve::easeInOut()); }
    static constexpr Motion easeIn(double seconds) { return ease(seconds, Curve::easeIn()); }
    static constexpr Motion easeOut(double seconds) { return ease(seconds, Curve::easeOut()); }
    static constexpr Motion linear(double seconds) { return ease(seconds, Curve::linear()); }
    static constexpr Motion none() { return linear(0); }
};

// One run of a value along a motion, from a value and a speed (units a second) to a target:
// where it is and how fast it goes a time after it set off. A spring carries its speed in its
// swing; an ease carries it as a push that fades out by the end, so a run sent somewhere else on
// the way goes on from where it was without a kink.
class MotionRun {
public:
    MotionRun(double from, double to, double velocity, Motion motion);

    double valueAt(double seconds) const;
    double velocityAt(double seconds) const;
    // Whether the run has come to rest at its target, to within the precision: an ease at its
    // end, a spring once it is that close and would move less than that in a frame.
    bool finishedAt(double seconds, double precision) const;

    double target() const { return m_to; }

private:
    double m_from;
    double m_to;
    double m_velocity;
    Motion m_motion;
};
