#pragma once

// Runs the default main context for the given time, so the loopback server keeps answering while
// the programs measured settle or idle.
void runFor(double seconds);
