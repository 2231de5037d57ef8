/*
 * Finds a space's record by a linear search through the manager's profiles, with the view model's
 * own profile as the fallback, so callers always get a record.
 */
#include "Views/Canvas/SpaceRecord.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/ProfileManager.h"

#include <algorithm>

const Profile& spaceRecord(const ProfileManager& profiles, const Uuid& spaceID,
                           const BrowserViewModel& viewModel) {
    const auto& all = profiles.profiles();
    auto found = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == spaceID; });
    return found != all.end() ? *found : viewModel.profile();
}
