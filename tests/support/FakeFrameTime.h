#pragma once

#include "Views/Kit/FrameTime.h"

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

    gint64 microseconds = 1'000'000'000;
};
