/*
 * Waits for a condition that never holds, so the time-out ends it.
 */
#include "support/Pause.h"

#include "support/MainLoop.h"

void runFor(double seconds) {
    runUntil([] { return false; }, seconds);
}
