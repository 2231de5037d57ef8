#include "Models/Spaces/ProfileManager.h"
#include "Models/Browsing/StartPage.h"
#include "Models/Spaces/ProfileCoding.h"
#include "support/MainLoop.h"
#include "support/StoredSpace.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {
// Carries only the flag it was made with. There is no network session behind it, so tests can
// compare stores just by that flag and by pointer.
struct FakeStore : WebsiteDataStore {
    explicit FakeStore(bool persistent) : persistent(persistent) {}
    bool isPersistent() const override { return persistent; }
    GObject* networkSession() const override { return nullptr; }
    bool persistent;
};

struct FakeStores : WebsiteDataStoreProvider {
    std::map<Uuid, WebsiteDataStorePtr> persistent;
    WebsiteDataStorePtr persistentStore(const Uuid& id) override {
        // The reference is to the map's own slot, which starts as null for a new id. Filling it
        // through the reference is what makes a later call with the same id return the same store.
        auto& store = persistent[id];
        if (!store)
            store = std::make_shared<FakeStore>(true);
        return store;
    }
    // A new store on each call, remembered nowhere, so two calls never share one.
    WebsiteDataStorePtr ephemeralStore() override { return std::make_shared<FakeStore>(false); }
};

class ProfileManagerTest : public testing::Test {
protected:
    // Does not end a manager made earlier; a test that wants a real restart resets the old one
    // first.
    std::unique_ptr<ProfileManager> launch() {
        return std::make_unique<ProfileManager>(home.preferences(), stores);
    }
    // Must run before launch(), since the manager reads the stored list when it starts.
    void store(const std::vector<Profile>& profiles) {
        home.preferences().setData(ProfileManager::storageKey, *ProfileCoding::encodeProfiles(profiles));
    }
    std::vector<Profile> storedProfiles() {
        // Needs a stored list, because the lookup is dereferenced unchecked. Text that does not
        // decode makes value() throw, which fails the test.
        return ProfileCoding::decodeProfiles(*home.preferences().data(ProfileManager::storageKey)).value();
    }
    // The result refers to an entry of the manager's own list, so use it before that list changes.
    // An unknown name throws, as there is no record to refer to.
    const Profile& byName(ProfileManager& manager, const std::string& name) {
        for (const auto& p : manager.profiles())
            if (p.name == name)
                return p;
        throw std::runtime_error("no space " + name);
    }

    TempHome home;
    FakeStores stores;
};
} // namespace

TEST_F(ProfileManagerTest, FirstStartMakesAndStoresTheDefaultSpaceOnly) {
    auto manager = launch();
    ASSERT_EQ(manager->profiles().size(), 1u);
    const Profile& p = manager->profiles()[0];
    EXPECT_EQ(p.name, "Default");
    EXPECT_TRUE(p.isPersistent);
    EXPECT_EQ(p.icon, "globe");
    EXPECT_FALSE(p.groupID);
    EXPECT_FALSE(p.isSleeping);
    EXPECT_EQ(p.tintColorHex, "#7B5CFA");
    // Only the length of the user agent is compared, not its text.
    EXPECT_EQ(p.userAgent.size(), 117u);
    // An assertion rather than an expectation, because the at() below would throw without the
    // entry.
    ASSERT_EQ(manager->viewModels().count(p.id), 1u);
    auto& tabs = manager->viewModels().at(p.id)->tabs();
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]->url(), startPageUrl());
    EXPECT_EQ(storedProfiles(), manager->profiles());
    // The first start writes the list of spaces alone; the group key stays absent until a group is
    // changed.
    EXPECT_FALSE(home.preferences().contains(ProfileManager::groupsKey));
}

TEST_F(ProfileManagerTest, AnEmptyStoredListIsLikeNone) {
    // This text decodes without error but holds no space, so it takes the path of a missing list
    // and not that of an unreadable one.
    home.preferences().setData(ProfileManager::storageKey, "[]");
    auto manager = launch();
    ASSERT_EQ(manager->profiles().size(), 1u);
    EXPECT_EQ(manager->profiles()[0].name, "Default");
}

TEST_F(ProfileManagerTest, StartUpWakesStoredAwakeSpacesAndWritesNothing) {
    // Stored with extra white space, so any rewrite would show.
    std::string text = " " +
                       *ProfileCoding::encodeProfiles(
                           {storedSpace("A"), storedSpace("B"), storedSpace("C", "#4C8BF5", true)}) +
                       " ";
    home.preferences().setData(ProfileManager::storageKey, text);
    auto manager = launch();
    EXPECT_EQ(manager->profiles().size(), 3u);
    EXPECT_EQ(manager->viewModels().size(), 2u);
    EXPECT_FALSE(manager->viewModels().count(byName(*manager, "C").id));
    EXPECT_EQ(home.preferences().data(ProfileManager::storageKey), text);
}

TEST_F(ProfileManagerTest, AnUnreadableListIsKeptAsideAndTheDefaultSpaceShown) {
    struct Case {
        std::string key, stored;
    };
    const Case cases[] = {{ProfileManager::storageKey, "[{\"id\":\"broken\"}]"},
                          {ProfileManager::groupsKey, "[{\"name\":1}]"}};
    for (const auto& c : cases) {
        // A home for each case, so that what the first case leaves behind cannot reach the second.
        TempHome fresh;
        fresh.preferences().setData(c.key, c.stored);
        ProfileManager manager(fresh.preferences(), stores);
        // One space in both cases: either the list of spaces cannot be read, or only the groups
        // were stored and there is no list of spaces at all.
        EXPECT_EQ(manager.profiles().size(), 1u);
        EXPECT_TRUE(manager.groups().empty());
        // Makes the manager store something, so the check below shows that the unreadable text
        // outlives a save.
        manager.addGroup("G", "folder");
        EXPECT_EQ(fresh.preferences().data(c.key + ".unreadable"), c.stored) << c.key;
    }
}

TEST_F(ProfileManagerTest, AddProfileAppendsAnAwakeSpaceInItsGroup) {
    auto manager = launch();
    Uuid group = Uuid::random();
    bool hadViewModelWhenStored = false;
    // The handler runs while addProfile is still at work. It finds the new space as the last
    // stored one and looks for its view model, so both must be in place before the signal is sent.
    // The flag starts as false, so a missing signal fails the test too.
    manager->changed.connect([&] {
        auto stored = storedProfiles();
        hadViewModelWhenStored = manager->viewModels().count(stored.back().id) == 1;
    });
    // No group has this id, yet the manager accepts it and keeps it on the space.
    manager->addProfile("Work", "", false, "briefcase", group, "#F59E0B");
    const Profile& added = manager->profiles().back();
    EXPECT_EQ(added.name, "Work");
    EXPECT_EQ(added.groupID, group);
    EXPECT_FALSE(added.isPersistent);
    EXPECT_TRUE(hadViewModelWhenStored);
    EXPECT_EQ(storedProfiles(), manager->profiles());
}

TEST_F(ProfileManagerTest, SleepStoresTheSnapshotAndWakeAndRelaunchRestoreIt) {
    auto manager = launch();
    Uuid id = manager->profiles()[0].id;
    auto model = manager->viewModels().at(id);
    model->tabs()[0]->setUrl(*Url::parse("https://a.example/"));
    model->tabs()[0]->setTitle("A");
    model->addNewTab();
    model->tabs()[1]->setUrl(*Url::parse("https://b.example/"));
    model->tabs()[1]->setTitle("B");
    // Taken now because sleeping drops the view model. The tab added last is the active one, so
    // this is the id the snapshot must name.
    Uuid b = model->tabs()[1]->id();

    // Going to sleep copies the tabs and the active tab's id into the record, removes the view
    // model and stores the list.
    manager->toggleSleep(id);
    EXPECT_FALSE(manager->viewModels().count(id));
    Profile slept = storedProfiles()[0];
    EXPECT_TRUE(slept.isSleeping);
    ASSERT_EQ(slept.savedTabs.size(), 2u);
    EXPECT_EQ(slept.savedTabs[1].urlString, "https://b.example/");
    EXPECT_EQ(slept.activeTabId, b);

    manager->toggleSleep(id);
    auto woken = manager->viewModels().at(id);
    EXPECT_EQ(woken->activeTab()->title(), "B");
    woken->addNewTab(); // awake tabs are never stored
    // Ends the first run before the next begins, so two managers never work on the same
    // preferences here.
    manager.reset();

    auto relaunched = launch();
    auto restored = relaunched->viewModels().at(id);
    // Two tabs and not three: the relaunch starts from the snapshot taken at sleep, which waking
    // left in the stored record.
    ASSERT_EQ(restored->tabs().size(), 2u);
    EXPECT_EQ(restored->tabs()[0]->title(), "A");
    EXPECT_EQ(restored->activeTab()->title(), "B");
}

TEST_F(ProfileManagerTest, StoringOpenTabsSnapshotsEveryAwakeSpaceAndLeavesSleepingOnes) {
    Profile asleep = storedSpace("Asleep", "#4C8BF5", true);
    asleep.savedTabs = {{Uuid::random(), "https://kept.example/", "Kept"}};
    store({storedSpace("Work"), asleep});
    auto manager = launch();
    Uuid work = byName(*manager, "Work").id;
    auto model = manager->viewModels().at(work);
    model->tabs()[0]->setTitle("First");
    model->addNewTab();
    model->tabs()[1]->setUrl(*Url::parse("https://b.example/"));
    std::optional<Uuid> active = model->tabs()[0]->id();
    model->setActiveTabId(active);

    manager->storeOpenTabs();
    EXPECT_EQ(manager->viewModels().at(work), model) << "the space stays awake with its list";
    manager.reset();

    auto relaunched = launch();
    auto restored = relaunched->viewModels().at(work);
    ASSERT_EQ(restored->tabs().size(), 2u);
    EXPECT_EQ(restored->tabs()[0]->title(), "First");
    EXPECT_EQ(restored->tabs()[1]->url()->string(), "https://b.example/");
    EXPECT_EQ(restored->activeTabId(), active);
    const Profile& stillAsleep = byName(*relaunched, "Asleep");
    EXPECT_TRUE(stillAsleep.isSleeping);
    ASSERT_EQ(stillAsleep.savedTabs.size(), 1u);
    EXPECT_EQ(stillAsleep.savedTabs[0].title, "Kept");
}

TEST_F(ProfileManagerTest, TextThatIsNotUtf8IsMadeValidSoLaterSavesStillStore) {
    const std::string bad = "Caf\xe9 \xff";
    auto manager = launch();
    manager->addProfile(bad, bad, true, "globe", std::nullopt, "#7B5CFA");
    manager->addGroup(bad, "folder");
    Profile renamed = manager->profiles()[0];
    renamed.name = bad;
    // updateProfile stores the saved tabs it is handed even though this space is awake, so their
    // texts need the same repair.
    renamed.savedTabs = {{Uuid::random(), "https://x.test/" + bad, bad}};
    manager->updateProfile(renamed);
    ProfileGroup group = manager->groups()[0];
    group.icon = bad;
    manager->updateGroup(group);

    // A tab title from a page, stored by the space's sleep.
    Uuid added = manager->profiles()[1].id;
    manager->viewModels().at(added)->tabs()[0]->setTitle(bad);
    manager->toggleSleep(added);
    // The list is stored as one text, so a single string that could not be encoded would keep this
    // ordinary space out of the store as well. Three stored spaces show that none was left.
    manager->addProfile("After", "", true, "globe", std::nullopt, "#7B5CFA");

    auto stored = storedProfiles();
    ASSERT_EQ(stored.size(), 3u);
    // Equality here means the manager repaired its own records too, not just the text it wrote.
    EXPECT_EQ(stored, manager->profiles());
    EXPECT_EQ(stored[0].name, "Caf\uFFFD \uFFFD");
    EXPECT_EQ(stored[0].savedTabs[0].title, "Caf\uFFFD \uFFFD");
    EXPECT_EQ(stored[1].userAgent, "Caf\uFFFD \uFFFD");
    EXPECT_EQ(stored[1].savedTabs[0].title, "Caf\uFFFD \uFFFD");
    auto groups = ProfileCoding::decodeGroups(*home.preferences().data(ProfileManager::groupsKey));
    ASSERT_TRUE(groups);
    EXPECT_EQ(*groups, manager->groups());
    EXPECT_EQ(groups->at(0).icon, "Caf\uFFFD \uFFFD");
}

TEST_F(ProfileManagerTest, OperationsOnUnknownIdsOrPositionsDoNothing) {
    auto manager = launch();
    manager->addGroup("G", "folder");
    std::string profiles = *home.preferences().data(ProfileManager::storageKey);
    std::string groups = *home.preferences().data(ProfileManager::groupsKey);
    home.preferences().setData(ProfileManager::storageKey, profiles + " ");
    home.preferences().setData(ProfileManager::groupsKey, groups + " ");

    manager->toggleSleep(Uuid::random());
    manager->updateProfile(storedSpace("nobody"));
    manager->updateGroup({Uuid::random(), "x", "y", true});
    manager->removeProfile({1});
    manager->removeProfile({0, 5});
    EXPECT_EQ(manager->profiles().size(), 1u);
    EXPECT_EQ(home.preferences().data(ProfileManager::storageKey), profiles + " ");
    EXPECT_EQ(home.preferences().data(ProfileManager::groupsKey), groups + " ");

    // Removing a group always rewrites both lists.
    manager->removeGroup(Uuid::random());
    EXPECT_EQ(home.preferences().data(ProfileManager::storageKey), profiles);
    EXPECT_EQ(home.preferences().data(ProfileManager::groupsKey), groups);
}

TEST_F(ProfileManagerTest, ALookupByIdFindsTheFirstRecordWithItAndNoneOnceItIsGone) {
    Profile other = storedSpace("Other"), first = storedSpace("First"), again = first;
    again.name = "Again";
    store({other, first, again});
    auto manager = launch();
    manager->addGroup("Clients", "folder");
    Uuid group = manager->groups()[0].id;

    ASSERT_NE(manager->profile(first.id), nullptr);
    EXPECT_EQ(manager->profile(first.id)->name, "First") << "the first record stands for a repeated id";
    EXPECT_EQ(manager->position(first.id), 1u);
    EXPECT_EQ(manager->position(other.id), 0u);
    ASSERT_NE(manager->group(group), nullptr);
    EXPECT_EQ(manager->group(group)->name, "Clients");

    Uuid nobody = Uuid::random();
    EXPECT_EQ(manager->profile(nobody), nullptr);
    EXPECT_EQ(manager->position(nobody), std::nullopt);
    EXPECT_EQ(manager->group(nobody), nullptr);

    manager->removeProfile({0});
    manager->removeGroup(group);
    EXPECT_EQ(manager->profile(other.id), nullptr);
    EXPECT_EQ(manager->position(first.id), 0u);
    EXPECT_EQ(manager->group(group), nullptr);
}

TEST_F(ProfileManagerTest, RemovingAGroupUngroupsItsSpaces) {
    auto manager = launch();
    manager->addGroup("Clients", "folder");
    Uuid group = manager->groups()[0].id;
    manager->addProfile("A", "", true, "globe", group, "#7B5CFA");
    manager->addProfile("B", "", true, "globe", group, "#7B5CFA");
    manager->addProfile("Lost", "", true, "globe", Uuid::random(), "#7B5CFA");
    EXPECT_EQ(manager->ungroupedProfiles().size(), 1u); // a dangling group id is not ungrouped

    manager->removeGroup(group);
    EXPECT_TRUE(manager->groups().empty());
    EXPECT_EQ(manager->profiles().size(), 4u);
    // Default, A and B. The fourth space, Lost, still carries the id of a group that never
    // existed, since only ids equal to the removed group's are cleared.
    EXPECT_EQ(manager->ungroupedProfiles().size(), 3u);
    EXPECT_EQ(manager->profiles()[1].name, "A");
    EXPECT_EQ(storedProfiles(), manager->profiles());
    EXPECT_EQ(ProfileCoding::decodeGroups(*home.preferences().data(ProfileManager::groupsKey))->size(), 0u);
}

TEST_F(ProfileManagerTest, UpdateKeepsTheViewModelsCopyAndRemoveDropsTheViewModel) {
    auto manager = launch();
    Profile renamed = manager->profiles()[0];
    renamed.name = "Renamed";
    manager->updateProfile(renamed);
    EXPECT_EQ(storedProfiles()[0].name, "Renamed");
    // The view model holds the copy of the record it was made with. updateProfile changes the list
    // and the store only, so read current names from the manager.
    EXPECT_EQ(manager->viewModels().at(renamed.id)->profile().name, "Default");

    // Goes in first so that a space remains in the list after the removal.
    manager->addProfile("Second", "", true, "globe", std::nullopt, "#7B5CFA");
    manager->removeProfile({0});
    EXPECT_FALSE(manager->viewModels().count(renamed.id));
    ASSERT_EQ(storedProfiles().size(), 1u);
    EXPECT_EQ(storedProfiles()[0].name, "Second");
}

TEST_F(ProfileManagerTest, AMissedLookupMakesOneListAndNeverWakesASleepingSpace) {
    auto manager = launch();
    Profile awake = manager->profiles()[0];
    Profile other = storedSpace("Other");
    // A record the manager has no list for: the same list on every miss until the queued store.
    auto first = manager->viewModel(other);
    EXPECT_EQ(manager->viewModel(other), first);
    EXPECT_EQ(manager->viewModel(awake), manager->viewModels().at(awake.id));

    manager->addProfile("Later", "", true, "globe", std::nullopt, "#7B5CFA");
    Profile later = manager->profiles().back();
    manager->toggleSleep(later.id);
    Profile laterAwakeCopy = later;
    auto stray = manager->viewModel(laterAwakeCopy); // a stale record of a space now asleep
    drainMainLoop();
    EXPECT_FALSE(manager->viewModels().count(other.id)); // unknown space: not stored
    EXPECT_FALSE(manager->viewModels().count(later.id)); // asleep: stays asleep
    EXPECT_TRUE(manager->profiles().back().isSleeping);
}

TEST_F(ProfileManagerTest, DataStoresArePerSpaceForPersistentAndFreshOtherwise) {
    auto manager = launch();
    Profile persistent = manager->profiles()[0];
    EXPECT_EQ(manager->dataStore(persistent), manager->dataStore(persistent));
    // The id stays the same and only the flag changes, so the flag alone decides which kind of
    // store is handed out.
    Profile ephemeral = persistent;
    ephemeral.isPersistent = false;
    // Held in a variable so that the first store is still alive when the second is made; otherwise
    // the second could get the same address and the comparison would mean nothing.
    auto a = manager->dataStore(ephemeral);
    EXPECT_NE(a, manager->dataStore(ephemeral));
    EXPECT_FALSE(a->isPersistent());
}

TEST_F(ProfileManagerTest, MovingSpacesStoresTheNewOrderAndToldHandlersReadIt) {
    auto manager = launch();
    manager->addProfile("A", "", true, "globe", std::nullopt, "#7B5CFA");
    manager->addProfile("B", "", true, "globe", std::nullopt, "#7B5CFA");
    auto names = [&] {
        std::vector<std::string> list;
        for (const auto& p : manager->profiles())
            list.push_back(p.name);
        return list;
    };
    std::vector<std::vector<std::string>> seen;
    // Connected after both additions, so it records moves only. It reads the list inside the
    // handler, which shows the new order is in place when the signal is sent.
    manager->changed.connect([&] { seen.push_back(names()); });

    // Positions and destination refer to the list before the move: Default, A, B. Taking out 0 and
    // 2 leaves A; one taken space lay before destination 2, so the two go in at 1, giving A,
    // Default, B.
    manager->moveProfiles({0, 2}, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Default", "B"}));
    EXPECT_EQ(storedProfiles(), manager->profiles());
    // Neither call is valid for three spaces: there is no position 3, and destination 4 lies
    // beyond the end. Both leave the order alone and send no signal.
    manager->moveProfiles({3}, 0);
    manager->moveProfiles({0}, 4);
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"A", "Default", "B"}}));
}

TEST_F(ProfileManagerTest, SpacesOfNoExistingGroupAreUnfiledAndKeepTheirStoredGroup) {
    Profile loose = storedSpace("Loose"), filed = storedSpace("Filed"), dangling = storedSpace("Dangling"),
            orphan = storedSpace("Orphan");
    ProfileGroup clients{Uuid::random(), "Clients", "folder", true};
    filed.groupID = clients.id;
    dangling.groupID = Uuid::random();
    orphan.groupID = clients.id;
    store({loose, filed, dangling, orphan});
    struct Case {
        const char* groups; // the stored group list
        std::vector<std::string> unfiled;
    };
    const Case cases[] = {
        {nullptr, {"Loose", "Filed", "Dangling", "Orphan"}},
        {"not json", {"Loose", "Filed", "Dangling", "Orphan"}},
        {"[]", {"Loose", "Filed", "Dangling", "Orphan"}},
        {"group", {"Loose", "Dangling"}},
    };
    for (const auto& [groups, expected] : cases) {
        if (!groups)
            home.preferences().remove(ProfileManager::groupsKey);
        else if (std::string(groups) == "group")
            home.preferences().setData(ProfileManager::groupsKey, *ProfileCoding::encodeGroups({clients}));
        else
            home.preferences().setData(ProfileManager::groupsKey, groups);
        std::string storedSpaces = *home.preferences().data(ProfileManager::storageKey);
        auto manager = launch();
        std::vector<std::string> names;
        for (const auto& p : manager->unfiledProfiles())
            names.push_back(p.name);
        EXPECT_EQ(names, expected) << (groups ? groups : "none stored");
        EXPECT_EQ(manager->ungroupedProfiles().size(), 1u) << "only a space without a group id is ungrouped";
        EXPECT_EQ(manager->profiles()[2].groupID, dangling.groupID);
        EXPECT_EQ(*home.preferences().data(ProfileManager::storageKey), storedSpaces)
            << "listing rewrites nothing";
    }
}
