/*
 * Checks the stored JSON form of spaces and their groups, then the equality of a space and the
 * table of tint presets. Encoding is tested by round trips and by searching the text, decoding by
 * hand-built JSON in which a few fields of a valid space are changed. Decoding a list is all or
 * nothing: a single bad element gives no result, which differs from the empty list that "[]"
 * gives.
 */
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/TintPreset.h"

#include <gtest/gtest.h>

#include <map>

namespace {
const char* kId = "11111111-2222-4333-8444-555555555555";

// A stored space object with some keys replaced or added (removed when the value is empty).
std::string spaceJson(const std::map<std::string, std::string>& overrides = {}) {
    // Values are raw JSON, so texts carry their own quotes. That lets a test put a number, null or
    // a broken id where a text belongs.
    std::map<std::string, std::string> fields{{"id", "\"" + std::string(kId) + "\""},
                                              {"name", "\"Work\""},
                                              {"userAgent", "\"\""},
                                              {"isPersistent", "true"},
                                              {"icon", "\"globe\""},
                                              {"isSleeping", "false"},
                                              {"savedTabs", "[]"},
                                              {"tintColorHex", "\"#7B5CFA\""}};
    for (const auto& [key, value] : overrides) {
        if (value.empty())
            fields.erase(key);
        else
            fields[key] = value;
    }
    std::string text = "{";
    // The text is longer than one character once a field follows the brace, so each field but the
    // first gets a comma before it.
    for (const auto& [k, v] : fields)
        text += (text.size() > 1 ? "," : "") + ("\"" + k + "\":" + v);
    return text + "}";
}

// Each call draws new ids, so two samples are never meant to be equal. A test that needs an equal
// space copies one.
Profile sampleSpace() {
    Profile p;
    p.id = Uuid::random();
    p.name = "Work";
    p.userAgent = "UA";
    p.isPersistent = false;
    p.icon = "briefcase";
    p.isSleeping = true;
    p.savedTabs = {{Uuid::random(), "https://a.example/", "A"}, {Uuid::random(), "https://b.example/", "B"}};
    p.tintColorHex = "#F59E0B";
    return p;
}
} // namespace

TEST(ProfileCoding, RoundTripsWithOptionalKeysLeftOut) {
    Profile plain = sampleSpace();
    Profile grouped = sampleSpace();
    grouped.groupID = Uuid::random();
    // Points at a tab the same space holds, so the active tab and the saved tabs agree.
    grouped.activeTabId = grouped.savedTabs[1].id;

    auto text = ProfileCoding::encodeProfiles({plain, grouped});
    ASSERT_TRUE(text);
    // No sample value contains a space, so one found here would come from formatting.
    EXPECT_EQ(text->find(' '), std::string::npos);
    // Encoded alone, because the text of both spaces holds the optional keys of the grouped one.
    auto plainText = ProfileCoding::encodeProfiles({plain});
    EXPECT_EQ(plainText->find("groupID"), std::string::npos);
    EXPECT_EQ(plainText->find("activeTabId"), std::string::npos);
    EXPECT_EQ(plainText->find("null"), std::string::npos);

    auto decoded = ProfileCoding::decodeProfiles(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (std::vector<Profile>{plain, grouped}));
}

TEST(ProfileCoding, ReadsNullOptionalsLowerCaseIdsAndIgnoresUnknownKeys) {
    std::string lower = "\"" + std::string("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee") + "\"";
    auto decoded = ProfileCoding::decodeProfiles(
        "[" + spaceJson({{"groupID", "null"}, {"activeTabId", "null"}, {"laterField", "42"}}) + "," +
        spaceJson({{"id", lower}}) + "]");
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_FALSE((*decoded)[0].groupID);
    EXPECT_FALSE((*decoded)[0].activeTabId);
    EXPECT_TRUE((*decoded)[0].savedTabs.empty());
    auto again = ProfileCoding::encodeProfiles(*decoded);
    // Ids are read in either case and written in upper case, so saving again normalises an older
    // lower-case id.
    EXPECT_NE(again->find("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"), std::string::npos);
    // Ignored keys are not carried along: reading and saving a list loses them.
    EXPECT_EQ(again->find("laterField"), std::string::npos);
    EXPECT_EQ(ProfileCoding::decodeProfiles("[]"), std::vector<Profile>{});
}

TEST(ProfileCoding, OneBadElementMakesTheWholeListUnreadable) {
    struct Case {
        const char* what;
        std::string key, value;
    };
    // Each case breaks one field, and an empty value takes the key out. A group id may be null or
    // absent, but a malformed one is refused rather than read as no group. Numbers do not pass for
    // Booleans.
    const Case cases[] = {
        {"no tint", "tintColorHex", ""},
        {"no sleeping flag", "isSleeping", ""},
        {"no saved tabs", "savedTabs", ""},
        {"number for Boolean", "isPersistent", "1"},
        {"bad id", "id", "\"not-a-uuid\""},
        {"null required text", "name", "null"},
        {"bad group id", "groupID", "\"x\""},
        {"tab without title", "savedTabs", "[{\"id\":\"" + std::string(kId) + "\",\"urlString\":\"u\"}]"},
    };
    for (const auto& c : cases) {
        // A valid space comes first, so a decoder that skipped bad elements or stopped at them
        // would return one space and fail the check.
        std::string text = "[" + spaceJson() + "," + spaceJson({{c.key, c.value}}) + "]";
        EXPECT_FALSE(ProfileCoding::decodeProfiles(text)) << c.what;
    }
    // The top level must be an array of objects; a text that merely contains "[]" does not count.
    for (const char* text : {"", "{}", "not json", "[1]", "\"[]\""})
        EXPECT_FALSE(ProfileCoding::decodeProfiles(text)) << text;
}

TEST(ProfileCoding, GroupsRoundTripAndRequireEveryKey) {
    std::vector<ProfileGroup> groups{{Uuid::random(), "Clients", "folder", true}};
    auto text = ProfileCoding::encodeGroups(groups);
    ASSERT_TRUE(text);
    EXPECT_EQ(ProfileCoding::decodeGroups(*text), groups);
    // The object has id, name and icon but not the fourth field, which must be refused rather than
    // filled with a default.
    EXPECT_FALSE(
        ProfileCoding::decodeGroups("[{\"id\":\"" + std::string(kId) + "\",\"name\":\"x\",\"icon\":\"y\"}]"));
}

TEST(Profile, EqualityCoversEverySavedTabInOrder) {
    Profile a = sampleSpace();
    Profile b = a;
    EXPECT_EQ(a, b);
    // Equal spaces must hash alike for use in hashed containers. Unequal ones may share a hash, so
    // that is not checked.
    EXPECT_EQ(std::hash<Profile>{}(a), std::hash<Profile>{}(b));
    b.savedTabs[1].title = "Other";
    EXPECT_NE(a, b);
    Profile c = a;
    // Same tabs, other order: the order of tabs is part of a space's value, so a mere reordering
    // counts as a change.
    std::swap(c.savedTabs[0], c.savedTabs[1]);
    EXPECT_NE(a, c);
}

TEST(TintPreset, HasTenRowsFromVioletToLime) {
    const auto& all = TintPreset::all();
    ASSERT_EQ(all.size(), 10u);
    // The first and last rows pin the order as well as the content, so a new tint or a re-sorted
    // table has to be reflected here.
    EXPECT_EQ(all.front().name, "Violet");
    EXPECT_EQ(all.front().hex, "#7B5CFA");
    EXPECT_EQ(all.back().name, "Lime");
    EXPECT_EQ(all.back().hex, "#84CC16");
    EXPECT_NE(all[0].id, all[1].id);
}
