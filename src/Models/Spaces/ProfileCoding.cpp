/*
 * Stores spaces and groups as two separate JSON arrays and reads them back. The public functions
 * hand the array work to shared JSON helpers and pass a function for one element; a space in turn
 * encodes and decodes its saved tabs through the tab pair. Member names must match between each
 * encoder and its decoder.
 */
#include "Models/Spaces/ProfileCoding.h"

#include "Platform/Json.h"

namespace ProfileCoding {
namespace {
using Json::Value;

Value encodeTab(const SavedTabState& tab) {
    return Value{{"id", tab.id.string()}, {"urlString", tab.urlString}, {"title", tab.title}};
}

SavedTabState decodeTab(const Value& object) {
    // Fills the struct by position, so the order must follow its declaration. The address and
    // title are both strings, and swapping them would still compile.
    return {Json::requireUuid(object, "id"), Json::requireString(object, "urlString"),
            Json::requireString(object, "title")};
}

Value encodeProfile(const Profile& profile) {
    // An explicit array, so a space without saved tabs writes "[]" and not null, which
    // decodeProfile would not accept as an array.
    Value tabs = Value::array();
    for (const auto& tab : profile.savedTabs)
        tabs.push_back(encodeTab(tab));
    Value object{{"id", profile.id.string()},      {"name", profile.name},
                 {"userAgent", profile.userAgent}, {"isPersistent", profile.isPersistent},
                 {"icon", profile.icon},           {"isSleeping", profile.isSleeping},
                 {"savedTabs", std::move(tabs)},   {"tintColorHex", profile.tintColorHex}};
    // An absent id leaves its key out instead of writing null. A space with neither a group nor an
    // active tab has eight members, one with both has ten.
    if (profile.groupID)
        object["groupID"] = profile.groupID->string();
    if (profile.activeTabId)
        object["activeTabId"] = profile.activeTabId->string();
    return object;
}

// Mirrors encodeProfile: the eight members it always writes are required here, and the two ids it
// may leave out are read as optional. A new required member would therefore make spaces stored
// without it undecodable.
Profile decodeProfile(const Value& object) {
    Profile profile;
    profile.id = Json::requireUuid(object, "id");
    profile.name = Json::requireString(object, "name");
    profile.userAgent = Json::requireString(object, "userAgent");
    profile.isPersistent = Json::requireBool(object, "isPersistent");
    profile.icon = Json::requireString(object, "icon");
    profile.groupID = Json::optionalUuid(object, "groupID");
    profile.isSleeping = Json::requireBool(object, "isSleeping");
    // The key itself is required, even when the list under it is empty. Tabs keep their stored
    // order.
    for (const auto& tab : Json::requireArray(Json::require(object, "savedTabs")))
        profile.savedTabs.push_back(decodeTab(tab));
    profile.activeTabId = Json::optionalUuid(object, "activeTabId");
    profile.tintColorHex = Json::requireString(object, "tintColorHex");
    return profile;
}

Value encodeGroup(const ProfileGroup& group) {
    return Value{{"id", group.id.string()},
                 {"name", group.name},
                 {"icon", group.icon},
                 {"isExpanded", group.isExpanded}};
}

ProfileGroup decodeGroup(const Value& object) {
    // Positional again: name and icon are both strings, so a change to the struct's order must be
    // repeated here.
    return {Json::requireUuid(object, "id"), Json::requireString(object, "name"),
            Json::requireString(object, "icon"), Json::requireBool(object, "isExpanded")};
}

} // namespace

std::optional<std::string> encodeProfiles(const std::vector<Profile>& profiles) {
    return Json::encodeArray(profiles, encodeProfile);
}
std::optional<std::vector<Profile>> decodeProfiles(const std::string& text) {
    return Json::decodeArray(text, decodeProfile);
}
std::optional<std::string> encodeGroups(const std::vector<ProfileGroup>& groups) {
    return Json::encodeArray(groups, encodeGroup);
}
std::optional<std::vector<ProfileGroup>> decodeGroups(const std::string& text) {
    return Json::decodeArray(text, decodeGroup);
}

} // namespace ProfileCoding
