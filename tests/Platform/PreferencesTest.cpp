/*
 * Checks a preference store that keeps each value in a file of its own, named after its key and
 * kind. Values are written through one store and often read through a reopened one, so that the
 * files and not memory are tested. Other tests put files into the folder directly, to see how the
 * store treats content it did not write.
 */
#include "Platform/Preferences.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <glib.h>
#include <sys/stat.h>

TEST(Preferences, ValuesSurviveAReopenAndKeepTheirKind) {
    TempHome home;
    auto& prefs = home.preferences();
    // The length is given because the value holds a zero byte, at which a plain literal would end
    // after "a".
    EXPECT_TRUE(prefs.setData("list", std::string("a\0b", 3)));
    EXPECT_TRUE(prefs.setText("name", "Zoë"));
    EXPECT_TRUE(prefs.setBoolean("flag", false));
    EXPECT_TRUE(prefs.setDate("when", 123456.25));

    auto reopened = home.reopenPreferences();
    EXPECT_EQ(reopened->data("list"), std::string("a\0b", 3));
    EXPECT_EQ(reopened->text("name"), "Zoë");
    // A stored false must come back as a value, distinct from the empty result of an absent key.
    EXPECT_EQ(reopened->boolean("flag"), false);
    // Exact equality works because 123456.25 has an exact binary form; the text on disk must keep
    // the fraction.
    EXPECT_EQ(reopened->date("when"), 123456.25);
    // A read of another kind finds nothing.
    EXPECT_FALSE(reopened->text("list"));
    EXPECT_FALSE(reopened->data("name"));
    EXPECT_FALSE(reopened->boolean("when"));
    EXPECT_FALSE(reopened->data("absent"));
}

TEST(Preferences, AKeyHoldsOneKindAtATime) {
    TempHome home;
    auto& prefs = home.preferences();
    prefs.setText("key", "text");
    prefs.setData("key", "bytes");
    // Storing the bytes must also retire the text value, or the key would answer to both kinds.
    EXPECT_FALSE(prefs.text("key"));
    EXPECT_EQ(prefs.data("key"), "bytes");
    prefs.remove("key");
    EXPECT_FALSE(prefs.contains("key"));
}

TEST(Preferences, FilesArePrivateAndNamedAfterKeyAndKind) {
    TempHome home;
    home.preferences().setBoolean("httpsOnlyMode", true);
    std::string file = home.preferences().folder() + "/httpsOnlyMode.bool";
    EXPECT_EQ(TempHome::readFile(file), "true");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(home.preferences().folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(Preferences, MalformedStoredValuesReadAsAbsent) {
    TempHome home;
    std::string folder = home.preferences().folder();
    // Written past the setters. "12abc" begins with a number, so a date must be parsed to its end,
    // and the bytes of the third file are not valid UTF-8.
    TempHome::writeFile(folder + "/b.bool", "yes");
    TempHome::writeFile(folder + "/d.date", "12abc");
    TempHome::writeFile(folder + "/t.text", "\xff\xfe");
    EXPECT_FALSE(home.preferences().boolean("b"));
    EXPECT_FALSE(home.preferences().date("d"));
    EXPECT_FALSE(home.preferences().text("t"));
}

TEST(Preferences, KeysThatWouldLeaveTheFolderAreRefused) {
    TempHome home;
    // Keys become file names, so one with a path in it or an empty one is refused on writing, and
    // the former on reading too.
    EXPECT_FALSE(home.preferences().setText("../escape", "x"));
    EXPECT_FALSE(home.preferences().setText("", "x"));
    EXPECT_FALSE(home.preferences().text("../escape"));
}

TEST(Preferences, TemporariesOfAnInterruptedWriteGoWhenTheStoreOpens) {
    TempHome home;
    auto& prefs = home.preferences();
    prefs.setData("SavedBrowserProfiles", "[]");
    prefs.setData("keep.data", "x"); // a key that itself ends in a kind's name
    std::string folder = prefs.folder();
    const char* stale[] = {"/SavedBrowserProfiles.data.a1B2c3", "/httpsOnlyMode.bool.XyZ012",
                           "/gone.text.000000"};
    for (const char* name : stale)
        TempHome::writeFile(folder + name, std::string(4096, 'x'));
    TempHome::writeFile(folder + "/notes.txt.abcdef", "not the store's"); // no kind: left alone

    // Opening the store does the cleaning, so the stale files have to be in place before this.
    auto reopened = home.reopenPreferences();
    for (const char* name : stale)
        EXPECT_FALSE(g_file_test((folder + name).c_str(), G_FILE_TEST_EXISTS)) << name;
    EXPECT_TRUE(g_file_test((folder + "/notes.txt.abcdef").c_str(), G_FILE_TEST_EXISTS));
    EXPECT_EQ(reopened->data("SavedBrowserProfiles"), "[]");
    // Named by key and kind, this value's file also has a kind before its last part, much like a
    // temporary, and must survive.
    EXPECT_EQ(reopened->data("keep.data"), "x");
}
