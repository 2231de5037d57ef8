#pragma once

#include "Platform/Uuid.h"

#include <optional>
#include <string>
#include <vector>

// One tab as stored inside a sleeping space.
struct SavedTabState {
    Uuid id;
    std::string urlString;
    std::string title;

    bool operator==(const SavedTabState&) const = default;
};

// A space: an isolated browsing identity.
struct Profile {
    Uuid id;
    std::string name;
    // Empty: the space sets no user agent of its own.
    std::string userAgent;
    bool isPersistent = true;
    std::string icon;
    std::optional<Uuid> groupID;
    bool isSleeping = false;
    std::vector<SavedTabState> savedTabs;
    std::optional<Uuid> activeTabId;
    std::string tintColorHex;

    bool operator==(const Profile&) const = default;
};

// A named folder of spaces in the sidebar.
struct ProfileGroup {
    Uuid id;
    std::string name;
    std::string icon;
    bool isExpanded = true;

    bool operator==(const ProfileGroup&) const = default;
};

template <> struct std::hash<SavedTabState> {
    std::size_t operator()(const SavedTabState& tab) const noexcept;
};
template <> struct std::hash<Profile> { std::size_t operator()(const Profile& profile) const noexcept; };
template <> struct std::hash<ProfileGroup> {
    std::size_t operator()(const ProfileGroup& group) const noexcept;
};
