/*
 * Sorts its own copy; the list must hold at least one value.
 */
#include "support/Median.h"

#include <algorithm>

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
