#include "Platform/StoredList.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(StoredList, AnUnreadableValueIsKeptAsideBeforeItIsReplaced) {
    TempHome home;
    auto& prefs = home.preferences();
    prefs.setData("List", "{broken");
    prefs.setData("List.unreadable", "an earlier one");

    StoredList list(prefs, "List");
    auto stored = list.read();
    ASSERT_TRUE(stored);
    list.markUnreadable(*stored);
    EXPECT_EQ(prefs.data("List"), "{broken"); // nothing moves until the first write

    ASSERT_TRUE(list.write("[]"));
    EXPECT_EQ(prefs.data("List"), "[]");
    EXPECT_EQ(list.keptAsideKey(), "List.unreadable.2");
    EXPECT_EQ(prefs.data("List.unreadable.2"), "{broken");
    EXPECT_EQ(prefs.data("List.unreadable"), "an earlier one");

    // Later writes replace only the list.
    ASSERT_TRUE(list.write("[1]"));
    EXPECT_FALSE(prefs.contains("List.unreadable.3"));
}

// Each list is unsaved from its failed write until a write of its own is stored; the store tells
// when the first goes unsaved and when the last is stored again.
TEST(StoredList, AListIsUnsavedFromAFailedWriteUntilOneOfItsOwnIsStored) {
    TempHome home;
    auto& unsaved = home.preferences().unsavedChanges();
    int told = 0;
    unsaved.changed.connect([&] { ++told; });
    StoredList spaces(home.preferences(), "Spaces");
    StoredList visits(home.preferences(), "Visits");
    ASSERT_TRUE(spaces.write("[]"));
    EXPECT_FALSE(unsaved.any());

    home.refuseWrites();
    EXPECT_FALSE(spaces.write("[1]"));
    EXPECT_FALSE(visits.write("[2]"));
    EXPECT_FALSE(spaces.write("[1]"));
    EXPECT_TRUE(unsaved.any());
    EXPECT_EQ(told, 1);

    home.allowWrites();
    ASSERT_TRUE(spaces.write("[1]"));
    EXPECT_TRUE(unsaved.any()) << "the visits are not stored yet";
    ASSERT_TRUE(visits.write("[2]"));
    EXPECT_FALSE(unsaved.any());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(home.reopenPreferences()->data("Visits"), "[2]");
}
