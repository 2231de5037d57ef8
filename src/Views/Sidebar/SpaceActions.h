#pragma once

#include "Platform/Uuid.h"

#include <optional>

class ProfileManager;

// What a space's row does to its space, read from the space manager when it runs, never from a
// copy the row holds: a row shown before a change elsewhere (a sleep, a rename) acts on the space
// as it is now. A space that is gone makes each of them do nothing.
namespace SpaceActions {
// Files the space in the group (none: in no group) and stores the list, also when it is there
// already.
void regroup(ProfileManager& profiles, const Uuid& id, const std::optional<Uuid>& groupID);
// Deletes the space without asking: its first place in the list.
void remove(ProfileManager& profiles, const Uuid& id);
} // namespace SpaceActions
