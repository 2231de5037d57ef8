/*
 * Runs HistoryManager on preferences in a temporary home and compares the map it holds in memory
 * with what reaches the disk. A change shows in memory at once but is written by a worker, so the
 * tests flush, or let the manager go, before they read the store. A restart is played by building
 * another manager on reopened preferences. The fake clock moves only when a test moves it, which
 * makes timestamps exact. Several tests remove the stored key first, so that its return, or its
 * absence, tells whether a call wrote anything.
 */
#include "Models/History/HistoryManager.h"
#include "Platform/Json.h"
#include "support/FakeClock.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <mutex>

namespace {
std::vector<std::string> urls(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> list;
    for (const auto& entry : entries)
        list.push_back(entry.url);
    return list;
}

class HistoryManagerTest : public testing::Test {
protected:
    std::unique_ptr<HistoryManager> launch() {
        return std::make_unique<HistoryManager>(home.preferences(), clock);
    }
    // A fresh store and manager on the same folders, as after a restart.
    std::unique_ptr<HistoryManager> relaunch() {
        // Held by the fixture, so the reopened store lasts longer than the test's local manager
        // built on it.
        preferences = home.reopenPreferences();
        return std::make_unique<HistoryManager>(*preferences, clock);
    }
    // What is on disk once the manager's changes so far are stored.
    std::optional<std::string> stored(HistoryManager& history) {
        // Without the flush the read could come before the worker has written.
        history.flush();
        return home.preferences().data(HistoryManager::historyKey);
    }

    TempHome home;
    // A quarter of a second has an exact binary form, so the timestamp can be compared for
    // equality after its trip through JSON.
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
    // The second visit is a second later than the first, so the older entry, at index 1 after the
    // reload, must still carry the unmoved time.
    clock.time += 1;
    history->addEntry(spaceA, "https://b.test/", "");
    history->addEntry(spaceB, "https://a.test/", "A in B");
    EXPECT_EQ(changes, 3);
    // Only the changed list is encoded anew; the stored document is still the whole map's.
    EXPECT_EQ(stored(*history), HistoryCoding::encode(history->historyByProfile()));

    auto reloaded = relaunch();
    ASSERT_EQ(reloaded->historyByProfile(), history->historyByProfile());
    const auto& listA = reloaded->historyByProfile().at(spaceA);
    EXPECT_EQ(urls(listA), (std::vector<std::string>{"https://b.test/", "https://a.test/"}));
    EXPECT_EQ(listA[1].title, "A");
    EXPECT_EQ(listA[1].timestamp, 700'000'000.25);
    EXPECT_EQ(reloaded->historyByProfile().at(spaceB).size(), 1u);

    // The stored form: an object keyed by space id, entries with upper-case ids and dates in seconds.
    auto document = Json::parse(*stored(*history)).value();
    const auto& entry = document.at(spaceA.string()).at(1);
    EXPECT_EQ(entry.at("id"), listA[1].id.string());
    EXPECT_EQ(entry.at("timestamp"), 700'000'000.25);
    // The id, address, title and timestamp, and nothing more: a field added to the stored form
    // fails here.
    EXPECT_EQ(entry.size(), 4u);
}

// Seven visits leave five entries. The second and the seventh equal the entry just before them and
// are skipped; a.test/ after b.test/ counts again, and a missing slash or a capital letter makes a
// different address.
TEST_F(HistoryManagerTest, OnlyARepeatOfTheNewestAddressIsSkipped) {
    auto history = launch();
    for (const char* url : {"https://a.test/", "https://a.test/", "https://b.test/", "https://a.test/",
                            "https://a.test", "https://A.test", "https://A.test"})
        history->addEntry(spaceA, url, "title");
    EXPECT_EQ(urls(history->historyByProfile().at(spaceA)),
              (std::vector<std::string>{"https://A.test", "https://a.test", "https://a.test/",
                                        "https://b.test/", "https://a.test/"}));

    // A repeat with a new title records nothing, and writes nothing.
    history->flush();
    // With the key gone, any write by the next call would bring it back.
    home.preferences().remove(HistoryManager::historyKey);
    history->addEntry(spaceA, "https://A.test", "new title");
    EXPECT_EQ(history->historyByProfile().at(spaceA).front().title, "title");
    EXPECT_FALSE(stored(*history));
}

TEST_F(HistoryManagerTest, The501stVisitDropsTheOldest) {
    // 500 visits, newest first, stored as a full list would be.
    HistoryCoding::HistoryMap full;
    // Counts down so that index 0 is the newest, site 499, and the last is the oldest, site 0.
    for (int i = 499; i >= 0; --i)
        full[spaceA].push_back({Uuid::random(), "https://site.test/" + std::to_string(i), "", 1.0 * i});
    home.preferences().setData(HistoryManager::historyKey, *HistoryCoding::encode(full));

    // The temporary manager is destroyed at the end of this statement, which stores the visit
    // before relaunch() reads the folder.
    launch()->addEntry(spaceA, "https://site.test/500", "");
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), HistoryManager::kMaxEntriesPerProfile);
    EXPECT_EQ(list.front().url, "https://site.test/500");
    // The former newest moves to index 1, and site 0 falls off, leaving site 1 at the end.
    EXPECT_EQ(list[1], full[spaceA][0]);
    EXPECT_EQ(list.back().url, "https://site.test/1");
}

TEST_F(HistoryManagerTest, AStoredListOverTheCapIsTrimmedByTheNextVisit) {
    HistoryCoding::HistoryMap overfull;
    for (int i = 599; i >= 0; --i)
        overfull[spaceA].push_back({Uuid::random(), "https://site.test/" + std::to_string(i), "", 1.0 * i});
    home.preferences().setData(HistoryManager::historyKey, *HistoryCoding::encode(overfull));

    launch()->addEntry(spaceA, "https://site.test/600", "");
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), HistoryManager::kMaxEntriesPerProfile);
    EXPECT_EQ(list.front().url, "https://site.test/600");
    // The new visit and the stored indexes 0 to 498 make up the 500 kept. Index 498 is site 101,
    // so 101 old entries go at once, not just one.
    EXPECT_EQ(list.back(), overfull[spaceA][498]);
}

TEST_F(HistoryManagerTest, DeletionsAreStoredAtOnce) {
    auto history = launch();
    history->addEntry(spaceA, "https://a.test/", "");
    history->addEntry(spaceA, "https://b.test/", "");
    // Copied before the deletion, since the entry it is read from goes away.
    Uuid newest = history->historyByProfile().at(spaceA).front().id;
    history->deleteEntry(spaceA, newest);
    EXPECT_EQ(stored(*history), HistoryCoding::encode(history->historyByProfile()));
    EXPECT_EQ(urls(relaunch()->historyByProfile().at(spaceA)), std::vector<std::string>{"https://a.test/"});

    // An unknown id stores the map unchanged; the last entry leaves an empty list behind.
    history->flush();
    home.preferences().remove(HistoryManager::historyKey);
    // The space has a list, so this deletion still writes although it matches nothing; the removed
    // key comes back.
    history->deleteEntry(spaceA, Uuid::random());
    EXPECT_TRUE(stored(*history));
    history->deleteEntry(spaceA, history->historyByProfile().at(spaceA).front().id);
    history->flush();
    // The space keeps its key with an empty list, also after a restart; at() would throw if the
    // key had gone.
    EXPECT_TRUE(relaunch()->historyByProfile().at(spaceA).empty());

    // A space without a list: nothing happens, nothing is written.
    history->flush();
    home.preferences().remove(HistoryManager::historyKey);
    // The id is a real one from the other space. Looking it up must not create a list for spaceB
    // on the way.
    history->deleteEntry(spaceB, newest);
    EXPECT_FALSE(history->historyByProfile().count(spaceB));
    EXPECT_FALSE(stored(*history));
}

TEST_F(HistoryManagerTest, AnUnreadableHistoryIsKeptAsideByTheFirstSave) {
    const std::string entryWithoutTimestamp = "{\"" + spaceA.string() + "\":[{\"id\":\"" +
                                              Uuid::random().string() +
                                              "\",\"url\":\"https://a.test/\",\"title\":\"\"}]}";
    // Three ways to be unreadable: an entry lacking a field, a key that is not an id, and bytes
    // that are not valid text. Each one makes the whole history load as empty.
    for (const std::string& unreadable :
         {entryWithoutTimestamp, std::string("{\"not-an-id\":[]}"), std::string("\xff[")}) {
        // Hides the fixture's home, so each round starts with an empty folder and no copy set
        // aside by the round before.
        TempHome home;
        home.preferences().setData(HistoryManager::historyKey, unreadable);
        testing::internal::CaptureStdout();
        HistoryManager history(home.preferences(), clock);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to load history\n");
        EXPECT_TRUE(history.historyByProfile().empty());
        // Loading alone leaves the stored bytes as they were; they are moved to the ".unreadable"
        // key only when a save is about to replace them.
        EXPECT_EQ(home.preferences().data(HistoryManager::historyKey), unreadable);

        testing::internal::CaptureStdout();
        history.addEntry(spaceB, "https://b.test/", "");
        history.flush();
        // Ends the capture and drops the text; what the save prints is not checked.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(home.preferences().data(HistoryManager::historyKey + ".unreadable"), unreadable);
        EXPECT_EQ(HistoryManager(home.preferences(), clock).historyByProfile(), history.historyByProfile());
    }
}

TEST_F(HistoryManagerTest, TextThatIsNotUtf8IsMadeValidSoLaterVisitsStillStore) {
    auto history = launch();
    history->addEntry(spaceA, "https://a.test/\xff", "Caf\xc3 menu");
    history->addEntry(spaceA, "https://b.test/", "B");
    history->flush();
    auto reloaded = relaunch();
    const auto& list = reloaded->historyByProfile().at(spaceA);
    ASSERT_EQ(list.size(), 2u);
    // The lone lead byte C3 has become U+FFFD, the three bytes EF BF BD, and the text around it is
    // untouched.
    EXPECT_EQ(list[1].title, "Caf\xef\xbf\xbd menu");
    // The repeat rule compares the address as it was recorded.
    reloaded->addEntry(spaceA, "https://b.test/", "B");
    // Both visits carry the same bad byte. If the raw address were compared with the cleaned one
    // that was kept, the second would look new and the list would hold two.
    history->addEntry(spaceB, "https://c.test/\xff", "");
    history->addEntry(spaceB, "https://c.test/\xff", "");
    EXPECT_EQ(history->historyByProfile().at(spaceB).size(), 1u);
}

TEST_F(HistoryManagerTest, APageCannotGrowTheStoredHistory) {
    const std::string longAddress = "https://a.test/?q=" + std::string(100'000, 'q');
    // Four bytes a character, so a cut by bytes alone would split one.
    const std::string emoji = "\xf0\x9f\x98\x80";
    std::string emojiTitle;
    for (int i = 0; i < 1500; ++i)
        emojiTitle += emoji;
    struct Case {
        std::string title;
        std::string url;
        std::string storedTitle;
        std::string storedUrl;
    };
    // Titles are cut at 1000 characters, not bytes. The third row's accented letter takes two
    // bytes, so it keeps 1001 bytes and loses "tail"; the emoji title of 6000 bytes keeps 1000
    // characters, 4000 bytes. The addresses differ so that the repeat rule skips none of the rows.
    const Case cases[] = {
        {std::string(10'000'000, 't'), "https://a.test/1", std::string(1000, 't'), "https://a.test/1"},
        {std::string(1000, 't'), "https://a.test/2", std::string(1000, 't'), "https://a.test/2"},
        {"\xc3\xa9" + std::string(999, 'e') + "tail", "https://a.test/3", "\xc3\xa9" + std::string(999, 'e'),
         "https://a.test/3"},
        {emojiTitle, "https://a.test/4", emojiTitle.substr(0, 4000), "https://a.test/4"},
        {"T", longAddress, "T", longAddress.substr(0, HistoryManager::kMaxAddressCharacters)},
    };
    auto history = launch();
    for (const Case& c : cases) {
        history->addEntry(spaceA, c.url, c.title);
        const HistoryEntry& newest = history->historyByProfile().at(spaceA).front();
        EXPECT_EQ(newest.title, c.storedTitle) << c.url;
        EXPECT_EQ(newest.url, c.storedUrl) << c.url.size();
    }
    // The repeat rule compares the address as it is kept.
    history->addEntry(spaceA, longAddress + "more", "again");
    EXPECT_EQ(history->historyByProfile().at(spaceA).size(), std::size(cases));

    auto document = stored(*history);
    ASSERT_TRUE(document);
    // The first title alone was ten million characters as given, so this bound holds only if the
    // cut text is what gets stored.
    EXPECT_LT(document->size(), 40'000u);
    EXPECT_EQ(relaunch()->historyByProfile(), history->historyByProfile());
}

TEST_F(HistoryManagerTest, AHistoryStoredWholeIsCutAsItIsRead) {
    HistoryCoding::HistoryMap bloated;
    bloated[spaceA].push_back(
        {Uuid::random(), "https://a.test/" + std::string(20'000, 'p'), std::string(2'000'000, 't'), 1.0});
    home.preferences().setData(HistoryManager::historyKey, *HistoryCoding::encode(bloated));

    auto history = launch();
    const HistoryEntry& entry = history->historyByProfile().at(spaceA).front();
    EXPECT_EQ(entry.id, bloated[spaceA][0].id);
    // The text is plain ASCII, one byte a character, so size() can be compared with a limit in
    // characters.
    EXPECT_EQ(entry.title.size(), HistoryManager::kMaxTitleCharacters);
    EXPECT_EQ(entry.url.size(), HistoryManager::kMaxAddressCharacters);
    // The next visit stores the list as it is kept now.
    history->addEntry(spaceA, "https://b.test/", "B");
    EXPECT_LT(stored(*history)->size(), 12'000u);
}

TEST_F(HistoryManagerTest, AVisitDoesNotWaitForTheStore) {
    // The writer is held busy, as a slow disk would hold it.
    auto writer = std::make_shared<SerialWorker>();
    std::mutex held;
    std::unique_lock hold(held);
    // This job blocks on the mutex the test holds, so stores posted after it have to queue behind
    // it.
    writer->post([&held] { std::lock_guard wait(held); });
    HistoryManager history(home.preferences(), clock, writer);
    int changes = 0;
    history.changed.connect([&] { ++changes; });

    // Use only EXPECT checks until the unlock: an early return would destroy the manager before
    // `hold`, and it would wait for stores that the held writer cannot reach.
    history.addEntry(spaceA, "https://a.test/", "A");
    history.addEntry(spaceA, "https://b.test/", "B");
    // The back of the list is the older visit, so b.test stays.
    history.deleteEntry(spaceA, history.historyByProfile().at(spaceA).back().id);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(urls(history.historyByProfile().at(spaceA)), std::vector<std::string>{"https://b.test/"});
    EXPECT_FALSE(home.preferences().data(HistoryManager::historyKey));

    // Must come before the flush, which waits for the writer and would otherwise never return.
    hold.unlock();
    history.flush();
    EXPECT_EQ(home.preferences().data(HistoryManager::historyKey),
              HistoryCoding::encode(history.historyByProfile()));
}

TEST_F(HistoryManagerTest, EveryChangeIsStoredBeforeTheManagerGoes) {
    HistoryCoding::HistoryMap kept;
    {
        auto history = launch();
        // Alternates between the spaces, 25 visits each. There is no flush on purpose: the end of
        // the scope has to store them all.
        for (int i = 0; i < 50; ++i)
            history->addEntry(i % 2 ? spaceA : spaceB, "https://site.test/" + std::to_string(i), "");
        // A copy, as the manager's own map goes with it.
        kept = history->historyByProfile();
    }
    EXPECT_EQ(relaunch()->historyByProfile(), kept);
}

TEST_F(HistoryManagerTest, AFailedStoreIsReportedAndASuccessfulOneClearsIt) {
    auto history = launch();
    int changes = 0;
    history->changed.connect([&] { ++changes; });
    // Something else holds the history's place on disk.
    std::string place = home.preferences().folder() + "/" + HistoryManager::historyKey + ".data";
    // A directory at the path of the history's file makes the write fail.
    AppDirs::ensureDir(place);
    history->addEntry(spaceA, "https://a.test/", "A");
    history->flush();
    // The flush waits for the write but does not deliver its result; the flag changes only once
    // the main loop runs.
    EXPECT_FALSE(history->saveFailed());
    ASSERT_TRUE(runUntil([&] { return history->saveFailed(); }));
    // One change for the visit and one for the failure becoming known.
    EXPECT_EQ(changes, 2);

    ::rmdir(place.c_str());
    // Each store writes the whole history, so this one also brings the visit whose own write
    // failed to disk.
    history->addEntry(spaceA, "https://b.test/", "B");
    ASSERT_TRUE(runUntil([&] { return !history->saveFailed(); }));
    EXPECT_EQ(urls(relaunch()->historyByProfile().at(spaceA)),
              (std::vector<std::string>{"https://b.test/", "https://a.test/"}));
}
