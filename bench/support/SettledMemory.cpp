/*
 * Keeps the main loop running between readings, and takes the two medians separately, so they may
 * come from different readings.
 */
#include "support/SettledMemory.h"

#include "support/LaunchedProgram.h"
#include "support/Median.h"
#include "support/Pause.h"

#include <vector>

SettledMemory settledMemory(const LaunchedProgram& program) {
    runFor(4);
    std::vector<double> samples, anonymous;
    for (int i = 0; i < 3; ++i) {
        samples.push_back(program.treePssMiB());
        anonymous.push_back(program.treeAnonymousPssMiB());
        runFor(0.5);
    }
    return {median(samples), median(anonymous)};
}
