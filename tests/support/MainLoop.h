#pragma once

#include <functional>

// Runs the default GLib main context until the condition holds or the time-out passes.
// Returns whether the condition held.
bool runUntil(const std::function<bool()>& condition, double timeoutSeconds = 10.0);
// Runs every turn that is ready now, and the ones they queue, until the context is idle.
void drainMainLoop();
