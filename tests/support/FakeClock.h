#pragma once

#include "Platform/Clock.h"

// A clock the test sets.
class FakeClock final : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(Date start) : time(start) {}
    Date now() const override { return time; }
    Date time = 800'000'000;
};
