#pragma once

#include <functional>

// Runs the default GLib main context until the condition holds or the time-out passes.
// Returns whether the condition held. The time-out only counts when the condition never holds,
// so it is generous: on a loaded machine a web process can take seconds to start.
bool runUntil(const std::function<bool()>& condition, double timeoutSeconds = 30.0);
// Runs every turn that is ready now, and the ones they queue, until the context is idle.
void drainMainLoop();
