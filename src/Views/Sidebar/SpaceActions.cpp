#include "Views/Sidebar/SpaceActions.h"

#include "Models/Spaces/ProfileManager.h"

namespace SpaceActions {

void regroup(ProfileManager& profiles, const Uuid& id, const std::optional<Uuid>& groupID) {
    const Profile* space = profiles.profile(id);
    if (!space)
        return;
    Profile moved = *space;
    moved.groupID = groupID;
    profiles.updateProfile(moved);
}

void remove(ProfileManager& profiles, const Uuid& id) {
    if (auto position = profiles.position(id))
        profiles.removeProfile({*position});
}

} // namespace SpaceActions
