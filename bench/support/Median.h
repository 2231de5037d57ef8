#pragma once

#include <vector>

// The middle value of the runs (the upper one of an even count), so one slow run does not
// move the figure.
double median(std::vector<double> values);
