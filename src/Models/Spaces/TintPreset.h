#pragma once

#include "Platform/Uuid.h"

#include <string>
#include <vector>

// One row of the fixed accent-colour catalogue. Row ids are made fresh at each launch.
struct TintPreset {
    Uuid id;
    std::string name;
    std::string hex;

    static const std::vector<TintPreset>& all();
};
