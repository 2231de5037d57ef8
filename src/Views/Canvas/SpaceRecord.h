#pragma once

#include "Models/Spaces/Profile.h"

class BrowserViewModel;
class ProfileManager;

// The current record of the space with the id: the first in the manager's list, as everywhere
// else; once the space is gone from it, the record its tab list was made from.
const Profile& spaceRecord(const ProfileManager& profiles, const Uuid& spaceID,
                           const BrowserViewModel& viewModel);
