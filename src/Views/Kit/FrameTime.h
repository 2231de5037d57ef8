#pragma once

#include <gdkmm/frameclock.h>
#include <glibmm/refptr.h>

#include <functional>

// Where motion reads the time, in microseconds: the frame clock's time of the frame being drawn.
// A test puts a time of its own in its place (and takes it away again), so it steps motion by
// hand and never waits on the wall clock.
namespace FrameTime {
using Source = std::function<gint64()>;

// The time for the widget's frame clock; none without a clock and without a source.
gint64 now(const Glib::RefPtr<Gdk::FrameClock>& clock);
// Replaces the frame clocks' time; an empty source gives it back.
void setSource(Source source);
} // namespace FrameTime
