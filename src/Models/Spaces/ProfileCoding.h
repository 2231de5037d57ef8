#pragma once

#include "Models/Spaces/Profile.h"

#include <optional>
#include <string>
#include <vector>

// The stored JSON forms of the space list ("SavedBrowserProfiles") and the group list
// ("SavedProfileGroups"). Decoding is all or nothing.
namespace ProfileCoding {

std::optional<std::string> encodeProfiles(const std::vector<Profile>& profiles);
std::optional<std::vector<Profile>> decodeProfiles(const std::string& text);

std::optional<std::string> encodeGroups(const std::vector<ProfileGroup>& groups);
std::optional<std::vector<ProfileGroup>> decodeGroups(const std::string& text);

} // namespace ProfileCoding
