#pragma once

// Time as seconds since 2001-01-01 00:00:00 UTC, the reference date of every stored date.
using Date = double;

// The clock, behind an interface so tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The wall clock.
    static const Clock& system();
};

// Seconds between the Unix epoch and the reference date.
inline constexpr double kReferenceDateUnixSeconds = 978307200.0;
