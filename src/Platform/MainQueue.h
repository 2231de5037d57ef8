#pragma once

#include <functional>
#include <memory>

// The main queue: functions run on a later turn of the GLib main loop of the default context,
// in the order they were posted.
namespace MainQueue {

void post(std::function<void()> work);
// Runs the work after the given number of seconds.
void postAfter(double seconds, std::function<void()> work);

// Runs only while the guarded object is alive.
template <typename T> void post(const std::weak_ptr<T>& guard, std::function<void()> work) {
    post([guard, work = std::move(work)] {
        if (auto alive = guard.lock())
            work();
    });
}

} // namespace MainQueue
