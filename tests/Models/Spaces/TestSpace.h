#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/Uuid.h"

#include <string>

// A stored space for tests: an id of its own, the name, the globe symbol and a tint; awake and
// kept between launches unless the test says otherwise.
inline Profile space(const std::string& name, const std::string& tint = "#22B8CF", bool sleeping = false,
                     bool persistent = true) {
    Profile p;
    p.id = Uuid::random();
    p.name = name;
    p.icon = "globe";
    p.isSleeping = sleeping;
    p.isPersistent = persistent;
    p.tintColorHex = tint;
    return p;
}
