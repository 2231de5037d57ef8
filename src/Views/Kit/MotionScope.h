#pragma once

#include "Views/Kit/Motion.h"

#include <functional>
#include <optional>

// The motion a change of the model is made inside, as a view asks for one around its action
// ("install inside a spring"): what the change places, removes, shows or hides in the kit's
// transition boxes comes and goes along it, while what lies after glides to its new place.
// Outside such a change, things come and go at once.
void withMotion(Motion motion, const std::function<void()>& change);
// The motion of the change being made now; none outside one.
std::optional<Motion> currentMotion();
