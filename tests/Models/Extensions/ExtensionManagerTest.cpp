/*
 * Exercises the browser's extension list against real preferences: what is loaded in each state of
 * the stored data, and what each change writes back. Tests put a list under the storage key before
 * building the manager, because it is read on construction. They then compare the manager's list
 * with the stored text, or with a second manager on reopened preferences.
 */
#include "Models/Extensions/ExtensionManagerFixture.h"

TEST_F(ExtensionManagerTest, FirstLaunchStoresTheCatalogue) {
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(manager.extensions().size(), 5u);
    EXPECT_EQ(manager.extensions().front().id, "mivo.ext.darkmode");
    EXPECT_EQ(manager.enabledCount(), 0);
    EXPECT_EQ(stored(), ExtensionCoding::encodeList(MivoExtension::builtIns()));
}

TEST_F(ExtensionManagerTest, LoadsStoredListWithoutRetiredRecord) {
    store({extension("a"), extension("mivo.ext.stickynotes"), extension("b")});
    auto before = stored();
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(ids(manager), (std::vector<std::string>{"a", "b"}));
    // The retired record is dropped in memory alone; loading does not rewrite the stored list.
    EXPECT_EQ(stored(), before);

    // A stored empty list is a valid list, so the manager stays empty and does not fall back to
    // the catalogue.
    store({});
    ExtensionManager empty(home.preferences());
    EXPECT_TRUE(empty.extensions().empty());
    EXPECT_EQ(empty.enabledCount(), 0);
}

TEST_F(ExtensionManagerTest, UnreadableListFallsBackAndIsKeptAside) {
    // Valid JSON, but the id is a number and the other required keys are missing, so the list does
    // not decode.
    home.preferences().setData(ExtensionManager::storageKey, "[{\"id\":1}]");
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(manager.extensions().size(), 5u);
    EXPECT_EQ(stored(), "[{\"id\":1}]");
    // The first change is what overwrites the stored text, so the unreadable original has to be
    // copied to its own key by then.
    manager.toggleEnabled("mivo.ext.focus");
    EXPECT_EQ(home.preferences().data(ExtensionManager::storageKey + ".unreadable"), "[{\"id\":1}]");
    auto reloaded = ExtensionCoding::decodeList(*stored());
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE((*reloaded)[1].isEnabled);
}

TEST_F(ExtensionManagerTest, ChangesAreStoredAndSurviveARestart) {
    // The id a appears twice on purpose: switching it affects the first record, while uninstalling
    // removes both.
    store({extension("a"), extension("b"), extension("a")});
    {
        ExtensionManager manager(home.preferences());
        int changes = 0;
        manager.changed.connect([&] { ++changes; });

        auto replacement = extension("b");
        replacement.name = "B2";
        replacement.isEnabled = false;
        // A known id is replaced where it stands, so b keeps index 1; the unknown c is appended.
        manager.install(replacement);
        manager.install(extension("c"));
        EXPECT_EQ(ids(manager), (std::vector<std::string>{"a", "b", "a", "c"}));
        EXPECT_EQ(manager.extensions()[1].name, "B2");
        EXPECT_FALSE(manager.extensions()[1].isEnabled);

        manager.togglePinned("c");
        EXPECT_EQ(manager.extensions()[3].isPinned, true);
        manager.togglePinned("c");
        EXPECT_EQ(manager.extensions()[3].isPinned, false);
        manager.toggleEnabled("a");
        EXPECT_FALSE(manager.extensions()[0].isEnabled);
        EXPECT_TRUE(manager.extensions()[2].isEnabled);

        manager.uninstall("a");
        EXPECT_EQ(ids(manager), (std::vector<std::string>{"b", "c"}));
        manager.toggleEnabled("missing");
        // Two installs, two pin switches, one enable switch and one uninstall make six; the
        // unknown id signals nothing.
        EXPECT_EQ(changes, 6);
    }
    auto preferences = home.reopenPreferences();
    ExtensionManager reopened(*preferences);
    EXPECT_EQ(ids(reopened), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(reopened.extensions()[0].name, "B2");
    // B2 was installed switched off, which leaves c as the one enabled record.
    EXPECT_EQ(reopened.enabledCount(), 1);
}

TEST_F(ExtensionManagerTest, InstallingACatalogueRecordArrivesSwitchedOff) {
    ExtensionManager manager(home.preferences());
    manager.toggleEnabled("mivo.ext.shield");
    EXPECT_EQ(manager.enabledCount(), 1);
    // The whole record is replaced, including the enabled flag, so the user's switch is lost.
    manager.install(MivoExtension::builtIns()[3]);
    EXPECT_EQ(manager.enabledCount(), 0);
    EXPECT_EQ(manager.extensions()[3].id, "mivo.ext.shield");
}

TEST_F(ExtensionManagerTest, FingerprintFollowsWhatIsInjected) {
    store({extension("a")});
    ExtensionManager manager(home.preferences());
    auto first = manager.fingerprint();
    auto changedScript = extension("a");
    // The id stays the same, so the fingerprint has to take in the script text to change here.
    changedScript.js = "1;";
    manager.install(changedScript);
    EXPECT_NE(manager.fingerprint(), first);
    auto withScript = manager.fingerprint();
    // This one is enabled but runs on demand and carries no script or style, so the fingerprint
    // stays as it was.
    manager.install(extension("b", MivoExtension::RunAt::onDemand));
    EXPECT_EQ(manager.fingerprint(), withScript);
    manager.toggleEnabled("a");
    EXPECT_NE(manager.fingerprint(), withScript);
}
