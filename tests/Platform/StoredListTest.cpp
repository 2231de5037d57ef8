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
