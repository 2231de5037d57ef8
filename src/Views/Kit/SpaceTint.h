#pragma once

#include "Platform/Uuid.h"

#include <gdkmm/rgba.h>

#include <optional>

class ProfileManager;

// A space's accent as the space manager holds it now (the first record with the id); the
// fallback without an id or once no space has it. Each view that draws a space's tint gives the
// fallback its own look asks for.
Gdk::RGBA spaceTint(const ProfileManager& profiles, const std::optional<Uuid>& spaceID,
                    const Gdk::RGBA& fallback);
