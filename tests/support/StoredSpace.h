#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/Uuid.h"

#include <string>

// A space as the tests store it: a fresh id, the globe symbol, awake and persistent unless asked.
inline Profile storedSpace(const std::string& name, const std::string& tint = "#22B8CF",
                           bool sleeping = false, bool persistent = true) {
    Profile p;
    p.id = Uuid::random();
    p.name = name;
    p.icon = "globe";
    p.isSleeping = sleeping;
    p.isPersistent = persistent;
    p.tintColorHex = tint;
    return p;
}
