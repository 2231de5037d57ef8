/*
 * Hashes tabs, spaces and groups by folding their fields one after another into a running seed.
 * The fields are the ones the defaulted equality compares, so equal objects get equal hashes.
 */
#include "Models/Spaces/Profile.h"

namespace {
// The old seed is shifted and mixed in, so the result depends on the order of the values as well
// as on the values.
void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
template <typename T> void combineHash(std::size_t& seed, const T& value) {
    combine(seed, std::hash<T>{}(value));
}
template <typename T> void combineOptional(std::size_t& seed, const std::optional<T>& value) {
    // An absent value still mixes in a fixed number, so it takes its own step in the sequence.
    combine(seed, value ? std::hash<T>{}(*value) : 0x5bd1e995);
}
} // namespace

std::size_t std::hash<SavedTabState>::operator()(const SavedTabState& tab) const noexcept {
    std::size_t seed = 0;
    combineHash(seed, tab.id);
    combineHash(seed, tab.urlString);
    combineHash(seed, tab.title);
    return seed;
}

std::size_t std::hash<Profile>::operator()(const Profile& profile) const noexcept {
    std::size_t seed = 0;
    combineHash(seed, profile.id);
    combineHash(seed, profile.name);
    combineHash(seed, profile.userAgent);
    combineHash(seed, profile.isPersistent);
    combineHash(seed, profile.icon);
    combineOptional(seed, profile.groupID);
    combineHash(seed, profile.isSleeping);
    // Tabs are folded in list order, so moving a tab normally changes the space's hash.
    for (const auto& tab : profile.savedTabs)
        combineHash(seed, tab);
    combineOptional(seed, profile.activeTabId);
    combineHash(seed, profile.tintColorHex);
    return seed;
}

std::size_t std::hash<ProfileGroup>::operator()(const ProfileGroup& group) const noexcept {
    std::size_t seed = 0;
    combineHash(seed, group.id);
    combineHash(seed, group.name);
    combineHash(seed, group.icon);
    combineHash(seed, group.isExpanded);
    return seed;
}
