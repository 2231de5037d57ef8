/*
 * Looks the space's record up anew on each call, with the view model's own record as the fallback.
 */
#include "Views/Canvas/SpaceRecord.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/ProfileManager.h"

const Profile& spaceRecord(const ProfileManager& profiles, const Uuid& spaceID,
                           const BrowserViewModel& viewModel) {
    const Profile* current = profiles.profile(spaceID);
    return current ? *current : viewModel.profile();
}
