#pragma once

#include <functional>

// The main queue: functions run on a later turn of the GLib main loop of the default context,
// in the order they were posted. Work that may outlive its owner is guarded by the owner's life
// token: `post(m_life.guard(work))`.
namespace MainQueue {

void post(std::function<void()> work);
// Runs the work after the given number of seconds.
void postAfter(double seconds, std::function<void()> work);

} // namespace MainQueue
