#pragma once

class LaunchedProgram;

struct SettledMemory {
    double pssMiB = 0;
    double anonymousMiB = 0;
};

// The memory of the program's whole tree once its pages have finished their scripts and the
// engine its first collections: the median of three readings half a second apart, after four
// seconds of settling.
SettledMemory settledMemory(const LaunchedProgram& program);
