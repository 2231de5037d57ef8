#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/FrameTime.h"
#include "support/MainLoop.h"

#include <cmath>

// The time motion reads, held by the test: it stands still until the test moves it on, so a
// motion is sampled at exact moments and no test waits on the wall clock. The frame clocks keep
// the time again once it goes.
class FakeFrameTime {
public:
    FakeFrameTime() {
        FrameTime::setSource([this] { return microseconds; });
    }
    ~FakeFrameTime() { FrameTime::setSource({}); }
    FakeFrameTime(const FakeFrameTime&) = delete;
    FakeFrameTime& operator=(const FakeFrameTime&) = delete;

    void advance(double seconds) { microseconds += std::llround(seconds * 1e6); }

    // Takes the time now as the moment a run sets off, for moveTo.
    void markStart() { m_start = microseconds; }
    // Puts the time at the moment of the run that set off at the mark.
    void moveTo(double seconds) { microseconds = m_start + std::llround(seconds * 1e6); }
    // Puts the time there and waits until a frame has stepped the animator to it, or it rests.
    bool reach(const Animator& animator, double seconds) {
        moveTo(seconds);
        return runUntil([&] { return !animator.moving() || std::abs(animator.elapsed() - seconds) < 1e-6; });
    }

    gint64 microseconds = 1'000'000'000;

private:
    gint64 m_start = microseconds;
};
