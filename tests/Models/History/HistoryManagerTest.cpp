/*
 * Checks the browsing history kept for each space: what a visit adds, when it is skipped, how the
 * list is capped, and what reaches the store. Tests add or delete through a manager and then read
 * either the raw stored text or a second manager built on reopened preferences, which stands for a
 * restart. Where a test must prove that a write did or did not happen, it first removes the stored
 * key and looks whether the key comes back. A settable clock makes timestamps predictable.
 */
#include "Models/History/HistoryManager.h"
#include "Platform/Json.h"
#include "support/FakeClock.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
std::vector<std::string> urls(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> list;
    for (const auto& entry : entries)
        list.push_back(entry.url);
    return list;
}

class HistoryManagerTest : public testing::Test {
protected:
    // Works on the home's own preferences, the same object stored() reads, so a save by this
    // manager is visible there at once.
    std::unique_ptr<HistoryManager> launch() {
        return std::make_unique<HistoryManager>(home.preferences(), clock);
    }
    // A fresh store and manager on the same folders, as after a restart.
    std::unique_ptr<HistoryManager> relaunch() {
        // Replaces the store of the previous relaunch, so a manager from an earlier call must not
        // be used after the next one.
        preferences = home.reopenPreferences();
        return std::make_unique<HistoryManager>(*preferences, clock);
    }
    std::optional<std::string> stored() { return home.preferences().data(HistoryManager::historyKey); }

    TempHome home;
    // A quarter of a second has an exact binary form, so the timestamp can be compared with plain
    // equality after its trip through JSON. Tests move the time by hand.
    FakeClock clock{700'000'000.25};
    std::unique_ptr<Preferences> preferences;
    const Uuid spaceA = Uuid::random();
    const Uuid spaceB = Uuid::random();
};
} // namespace

TEST_F(HistoryManagerTest, VisitsAreStoredNewestFirstAndSurviveARestart) {
    auto history = launch();
    int changes = 0;
    history->changed.connect([&] { ++changes; });
    history->addEntry(spaceA, "https://a.test/", "A");
    // Sets the second visit one second later, at 700000001.25, so the older entry's timestamp
    // below can only be that of the first visit.
    clock.time += 1;
    history->addEntry(spaceA, "https://b.test/", "");
    history->addEntry(spaceB, "https://a.test/", "A in B");
    EXPECT_EQ(changes, 3);
    // Only the changed list is encoded anew; the stored document is still the whole map's.
    EXPECT_EQ(stored(), HistoryCoding::encode(history->historyByProfile()));

    auto reloaded = relaunch();
    ASSERT_EQ(reloaded->historyByProfile(), history->historyByProfile());
    const auto& listA = reloaded->historyByProfile().at(spaceA);
    EXPECT_EQ(urls(listA), (std::vector<std::string>{"https://b.test/", "https://a.test/"}));
    EXPECT_EQ(listA[1].title, "A");
    EXPECT_EQ(listA[1].timestamp, 700'000'000.25);
    EXPECT_EQ(reloaded->historyByProfile().at(spaceB).size(), 1u);

    // The stored form: an object keyed by space id, entries with upper-case ids and dates in seconds.
    auto document = Json::parse(*stored()).value();
    const auto& entry = document.at(spaceA.string()).at(1);
    EXPECT_EQ(entry.at("id"), listA[1].id.string());
    EXPECT_EQ(entry.at("timestamp"), 700'000'000.25);
    // The four members are id, url, title and timestamp; a field added to the stored form will
    // fail here.
    EXPECT_EQ(entry.size(), 4u);
}

TEST_F(HistoryManagerTest, OnlyARepeatOfTheNewestAddressIsSkipped) {
    auto history = launch();
    // Seven visits leave five entries. The second and the last repeat the newest address and are
    // skipped. The fourth is recorded although the same address is in the list, because b.test
    // came between. A missing slash or a capital letter makes a different address.
    for (const char* url : {"https://a.test/", "https://a.test/", "https://b.test/", "https://a.test/",
                            "https://a.test", "https://A.test", "https://A.test"})
        history->addEntry(spaceA, url, "title");
    EXPECT_EQ(urls(history->historyByProfile().at(spaceA)),
              (std::vector<std::string>{"https://A.test", "https://a.test", "https://a.test/",
                                        "https://b.test/", "https://a.test/"}));

    // A repeat with a new title records nothing, and writes nothing.
    home.preferences().remove(HistoryManager::historyKey);
    history->addEntry(spaceA, "https://A.test", "new title");
    EXPECT_EQ(history->historyByProfile().at(spaceA).front().title, "title");
    EXPECT_FALSE(stored());
}

TEST_F(HistoryManagerTest, The501stVisitDropsTheOldest) {
    // 500 visits, newest first, stored as a full list would be.
    HistoryCoding::HistoryMap full;
    // Counting down while appending puts site 499 at the front and site 0 at the back, the
    // newest-first order the manager expects.
    for (int i = 499; i >= 0; --i)
        full[spaceA].push_back({Uuid::random(), "https://site.test/" + std::to_string(i), "", 1.0 * i});
    home.preferences().setData(HistoryManager::historyKey, *HistoryCoding::encode(full));

    launch()->addEntry(spaceA, "https://site.test/500", "");
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), HistoryManager::kMaxEntriesPerProfile);
    EXPECT_EQ(list.front().url, "https://site.test/500");
    // The former front moves to index 1 with its id and timestamp unchanged. Site 0 has dropped
    // out, so the list ends at site 1.
    EXPECT_EQ(list[1], full[spaceA][0]);
    EXPECT_EQ(list.back().url, "https://site.test/1");
}

TEST_F(HistoryManagerTest, AStoredListOverTheCapIsTrimmedByTheNextVisit) {
    HistoryCoding::HistoryMap overfull;
    // Sites 599 to 0 make 600 entries, 100 more than the cap.
    for (int i = 599; i >= 0; --i)
        overfull[spaceA].push_back({Uuid::random(), "https://site.test/" + std::to_string(i), "", 1.0 * i});
    home.preferences().setData(HistoryManager::historyKey, *HistoryCoding::encode(overfull));

    launch()->addEntry(spaceA, "https://site.test/600", "");
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), HistoryManager::kMaxEntriesPerProfile);
    EXPECT_EQ(list.front().url, "https://site.test/600");
    // The new visit takes one of the 500 places, leaving 499 for old entries. The last one kept is
    // therefore old index 498, which is site 101, and the 101 entries after it are gone.
    EXPECT_EQ(list.back(), overfull[spaceA][498]);
}

TEST_F(HistoryManagerTest, DeletionsAreStoredAtOnce) {
    auto history = launch();
    history->addEntry(spaceA, "https://a.test/", "");
    history->addEntry(spaceA, "https://b.test/", "");
    // Copied by value, because the entry it comes from is deleted on the next line and the id is
    // used again further down.
    Uuid newest = history->historyByProfile().at(spaceA).front().id;
    history->deleteEntry(spaceA, newest);
    EXPECT_EQ(stored(), HistoryCoding::encode(history->historyByProfile()));
    EXPECT_EQ(urls(relaunch()->historyByProfile().at(spaceA)), std::vector<std::string>{"https://a.test/"});

    // An unknown id stores the map unchanged; the last entry leaves an empty list behind.
    home.preferences().remove(HistoryManager::historyKey);
    history->deleteEntry(spaceA, Uuid::random());
    EXPECT_TRUE(stored());
    // Reading with at() afterwards throws if the space itself was dropped, so this also proves
    // that its key stays in the stored map.
    history->deleteEntry(spaceA, history->historyByProfile().at(spaceA).front().id);
    EXPECT_TRUE(relaunch()->historyByProfile().at(spaceA).empty());

    // A space without a list: nothing happens, nothing is written.
    home.preferences().remove(HistoryManager::historyKey);
    history->deleteEntry(spaceB, newest);
    // Deleting must not create an empty list for the space as a side effect of looking it up.
    EXPECT_FALSE(history->historyByProfile().count(spaceB));
    EXPECT_FALSE(stored());
}

TEST_F(HistoryManagerTest, AnUnreadableHistoryIsKeptAsideByTheFirstSave) {
    const std::string entryWithoutTimestamp = "{\"" + spaceA.string() + "\":[{\"id\":\"" +
                                              Uuid::random().string() +
                                              "\",\"url\":\"https://a.test/\",\"title\":\"\"}]}";
    // Three ways to be unreadable: an entry that lacks a field, a key that is no id, and text that
    // is neither UTF-8 nor JSON. One faulty entry is enough to refuse the whole history.
    for (const std::string& unreadable :
         {entryWithoutTimestamp, std::string("{\"not-an-id\":[]}"), std::string("\xff[")}) {
        // Hides the fixture's home on purpose, so each text starts in a store without the
        // set-aside copy of the round before.
        TempHome home;
        home.preferences().setData(HistoryManager::historyKey, unreadable);
        // Capturing must start before the manager is built, since loading and its message happen
        // in the constructor.
        testing::internal::CaptureStdout();
        HistoryManager history(home.preferences(), clock);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to load history\n");
        EXPECT_TRUE(history.historyByProfile().empty());
        // Loading alone leaves the stored text as it was; it is moved only when a save is about to
        // replace it.
        EXPECT_EQ(home.preferences().data(HistoryManager::historyKey), unreadable);

        // Keeps whatever the save prints out of the test log; that output is not checked.
        testing::internal::CaptureStdout();
        history.addEntry(spaceB, "https://b.test/", "");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(home.preferences().data(HistoryManager::historyKey + ".unreadable"), unreadable);
        // The main key now holds a readable history again, with just the new visit in it.
        EXPECT_EQ(HistoryManager(home.preferences(), clock).historyByProfile(), history.historyByProfile());
    }
}

TEST_F(HistoryManagerTest, TextThatIsNotUtf8IsMadeValidSoLaterVisitsStillStore) {
    auto history = launch();
    history->addEntry(spaceA, "https://a.test/\xff", "Caf\xc3 menu");
    history->addEntry(spaceA, "https://b.test/", "B");
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), 2u);
    // The byte C3 opens a two-byte character, but a space follows, so it is replaced by U+FFFD,
    // written EF BF BD in UTF-8. The text around it is kept.
    EXPECT_EQ(list[1].title, "Caf\xef\xbf\xbd menu");
    // The repeat rule compares the address as it was recorded.
    reloaded->addEntry(spaceA, "https://b.test/", "B");
    history->addEntry(spaceB, "https://c.test/\xff", "");
    history->addEntry(spaceB, "https://c.test/\xff", "");
    // The second visit brings the raw byte again while the list holds the repaired text. Comparing
    // the two directly would find a difference and record the address twice.
    EXPECT_EQ(history->historyByProfile().at(spaceB).size(), 1u);
}
