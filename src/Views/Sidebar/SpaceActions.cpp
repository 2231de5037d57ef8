/*
 * Looks the space up by id at each call and hands the change to the space manager, as an edited
 * copy for regrouping and as a list position for removal.
 */
#include "Views/Sidebar/SpaceActions.h"

#include "Models/Spaces/ProfileManager.h"

#include <algorithm>

namespace SpaceActions {

const Profile* current(const ProfileManager& profiles, const Uuid& id) {
    const auto& all = profiles.profiles();
    auto found = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == id; });
    // The pointer leads into the manager's own list, so use it at once and do not keep it across a
    // change to that list.
    return found != all.end() ? &*found : nullptr;
}

void regroup(ProfileManager& profiles, const Uuid& id, const std::optional<Uuid>& groupID) {
    const Profile* space = current(profiles, id);
    if (!space)
        return;
    Profile moved = *space;
    moved.groupID = groupID;
    profiles.updateProfile(moved);
}

void remove(ProfileManager& profiles, const Uuid& id) {
    const auto& all = profiles.profiles();
    auto found = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == id; });
    // Removal goes by position: the third space in the list gives 2.
    if (found != all.end())
        profiles.removeProfile({static_cast<std::size_t>(found - all.begin())});
}

} // namespace SpaceActions
