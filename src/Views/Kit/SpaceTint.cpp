/*
 * Looks the id up at each call, so a changed colour shows at the next one.
 */
#include "Views/Kit/SpaceTint.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"

Gdk::RGBA spaceTint(const ProfileManager& profiles, const std::optional<Uuid>& spaceID,
                    const Gdk::RGBA& fallback) {
    const Profile* space = spaceID ? profiles.profile(*spaceID) : nullptr;
    return space ? hexToColor(space->tintColorHex) : fallback;
}
