/*
 * Exercises the farm's extension list, which keeps its own catalogue and storage key apart from
 * the browser's. Tests store a list, build a manager that reads it on construction, and compare
 * the list, the stored text and the count of change signals after each call. Package import goes
 * through a file and reports one of three outcomes. The last test turns the list into the user
 * scripts for a phone, given the set of ids disabled for it.
 */
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Extensions/StoredExtensionsTest.h"
#include "Models/Extensions/TestExtension.h"

namespace {
using RunAt = MivoExtension::RunAt;
using Time = UserScript::Time;

// The manager type selects the storage key, so store and stored work on the farm's list here.
class FarmExtensionManagerTest : public StoredExtensionsTest<FarmExtensionManager> {};
} // namespace

TEST_F(FarmExtensionManagerTest, FirstStartStoresTheFarmCatalogue) {
    FarmExtensionManager manager(home.preferences());
    EXPECT_EQ(ids(manager), (std::vector<std::string>{"mivo.farm.autorefresh", "mivo.farm.statusoverlay",
                                                      "mivo.farm.taprecorder", "mivo.farm.engagement",
                                                      "mivo.farm.sessionmonitor"}));
    EXPECT_EQ(manager.enabledCount(), 0);
    // The catalogue is written on construction, before anything is changed.
    EXPECT_EQ(stored(), ExtensionCoding::encodeList(FarmExtensionManager::builtIns()));
    for (const auto& record : manager.extensions()) {
        EXPECT_EQ(record.author, "Tarel / Mivo Farm");
        EXPECT_EQ(record.isPinned, false);
        EXPECT_TRUE(record.js && !record.js->empty()) << record.id;
        EXPECT_FALSE(record.css || record.popupHTML) << record.id;
        // The tap recorder is the one record that starts before the document is built.
        EXPECT_EQ(record.runAt,
                  record.id == "mivo.farm.taprecorder" ? RunAt::documentStart : RunAt::documentEnd);
    }
    // Nothing enabled, so a fresh phone gets no script.
    EXPECT_TRUE(manager.userScripts({}).empty());
    // The browser's own list is another key.
    EXPECT_FALSE(home.preferences().contains("MivoInstalledExtensions"));
}

TEST_F(FarmExtensionManagerTest, StoredListsLoadExactlyAsStored) {
    // Duplicates and the id the browser's manager retires are kept: the farm drops nothing.
    const std::vector<std::vector<MivoExtension>> cases = {
        {},
        {extension("b"), extension("mivo.ext.stickynotes"), extension("b", RunAt::onDemand, false)},
    };
    for (const auto& list : cases) {
        store(list);
        auto before = stored();
        FarmExtensionManager manager(home.preferences());
        ASSERT_EQ(manager.extensions().size(), list.size());
        // Compared by index, because a list with the id b twice cannot be checked by looking ids
        // up.
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(manager.extensions()[i].id, list[i].id);
            EXPECT_EQ(manager.extensions()[i].runAt, list[i].runAt);
        }
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(FarmExtensionManagerTest, UnreadableListIsKeptAsideBeforeTheFirstChange) {
    // Four ways to fail: an object in place of a list, a runAt in the wrong letter case, a record
    // with keys missing, and bytes that are not UTF-8. One bad record makes the whole list
    // unreadable.
    const std::string cases[] = {
        "{\"not\":\"a list\"}",
        R"([{"id":"x","name":"X","version":"1","author":"A","tagline":"","icon":"i","accentHex":"#000",
"runAt":"documentend","isEnabled":true}])",
        "[{\"id\":\"missing the rest\"}]",
        "\xff not text",
    };
    for (const auto& text : cases) {
        // A new home for each text, so a copy set aside in an earlier round cannot satisfy the
        // check below.
        TempHome fresh;
        fresh.preferences().setData(FarmExtensionManager::storageKey, text);
        FarmExtensionManager manager(fresh.preferences());
        EXPECT_EQ(manager.extensions().size(), 5u) << text;
        EXPECT_EQ(fresh.preferences().data(FarmExtensionManager::storageKey), text) << "load writes nothing";

        manager.toggleEnabled("mivo.farm.engagement");
        EXPECT_EQ(fresh.preferences().data(FarmExtensionManager::storageKey + ".unreadable"), text);
        auto now = ExtensionCoding::decodeList(*fresh.preferences().data(FarmExtensionManager::storageKey));
        ASSERT_TRUE(now);
        EXPECT_EQ(now->size(), 5u);
        // Engagement is the fourth record of the catalogue. The change was applied to the fallback
        // list, and that list is now the stored one.
        EXPECT_TRUE((*now)[3].isEnabled);
    }
}

TEST_F(FarmExtensionManagerTest, InstallAddsOnlyUnknownIds) {
    store({extension("a")});
    FarmExtensionManager manager(home.preferences());
    int changes = 0;
    manager.changed.connect([&] { ++changes; });
    auto before = stored();

    // Unlike the browser's manager, this one leaves a known id alone: install returns false, and
    // the record, the stored text and the signal count stay as they were.
    auto other = extension("a");
    other.name = "Different";
    other.isEnabled = false;
    EXPECT_FALSE(manager.install(other));
    EXPECT_EQ(manager.extensions()[0].name, "a");
    EXPECT_TRUE(manager.extensions()[0].isEnabled);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(manager.install(extension("b")));
    EXPECT_EQ(ids(manager), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(stored(), ExtensionCoding::encodeList(manager.extensions()));
}

TEST_F(FarmExtensionManagerTest, SwitchRemoveAndCountAreStoredAndSurviveARestart) {
    // The first a is off while b, the second a and c are on, so the count starts at three.
    store({extension("a", RunAt::documentEnd, false), extension("b"), extension("a"), extension("c")});
    {
        FarmExtensionManager manager(home.preferences());
        EXPECT_EQ(manager.enabledCount(), 3);
        int changes = 0;
        manager.changed.connect([&] { ++changes; });

        // Only the first record of an id is switched.
        manager.toggleEnabled("a");
        EXPECT_TRUE(manager.extensions()[0].isEnabled);
        EXPECT_EQ(manager.enabledCount(), 4);
        EXPECT_TRUE(ExtensionCoding::decodeList(*stored()).value()[0].isEnabled);
        manager.toggleEnabled("a");
        EXPECT_FALSE(manager.extensions()[0].isEnabled);
        EXPECT_FALSE(ExtensionCoding::decodeList(*stored()).value()[0].isEnabled);
        EXPECT_EQ(changes, 2);

        // An unknown id switches and writes nothing.
        home.preferences().remove(FarmExtensionManager::storageKey);
        manager.toggleEnabled("missing");
        EXPECT_FALSE(stored());
        EXPECT_EQ(changes, 2);
        // Removing an unknown id still writes the list.
        manager.uninstall("missing");
        // The whole list is written from memory, so the key removed above is restored in full.
        EXPECT_EQ(stored(), ExtensionCoding::encodeList(manager.extensions()));

        // Uninstalling removes both records with this id, although switching reached just the
        // first.
        manager.uninstall("a");
        EXPECT_EQ(ids(manager), (std::vector<std::string>{"b", "c"}));
        // Two switches and two removals; removing the unknown id signalled a change as well.
        EXPECT_EQ(changes, 4);
    }
    // Reopened to prove that the result comes from what was stored and not from the first
    // manager's memory.
    auto preferences = home.reopenPreferences();
    FarmExtensionManager reopened(*preferences);
    EXPECT_EQ(ids(reopened), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(reopened.enabledCount(), 2);
}

TEST_F(FarmExtensionManagerTest, ImportSaysWhetherThePackageWasAdded) {
    store({extension("known")});
    FarmExtensionManager manager(home.preferences());
    std::string path = home.root() + "/tool.mivoext";
    using Outcome = FarmExtensionManager::ImportResult::Outcome;

    // Both values differ from what a default would likely be, so the switch checked after the
    // import must come from the file.
    auto fresh = extension("new.tool", RunAt::onDemand, true);
    TempHome::writeFile(path, *ExtensionCoding::encodePackage(fresh));
    auto result = manager.importFromURL(path);
    EXPECT_EQ(result.outcome, Outcome::installed);
    EXPECT_TRUE(result.errorDescription.empty());
    ASSERT_EQ(ids(manager), (std::vector<std::string>{"known", "new.tool"}));
    EXPECT_TRUE(manager.extensions()[1].isEnabled) << "kept as written in the file";

    auto again = extension("known");
    again.name = "Replacement";
    TempHome::writeFile(path, *ExtensionCoding::encodePackage(again));
    // Taken after the first import, so it holds both records; the duplicate and the two failures
    // below must leave it untouched.
    auto before = stored();
    EXPECT_EQ(manager.importFromURL(path).outcome, Outcome::alreadyInstalled);
    EXPECT_EQ(manager.extensions()[0].name, "known");
    EXPECT_EQ(stored(), before);

    // The record inside is valid, so the enclosing array is the reason for refusal. The second
    // path in the loop below covers a file that does not exist.
    TempHome::writeFile(path, "[" + *ExtensionCoding::encodePackage(extension("in.array")) + "]");
    for (const auto& file : {path, home.root() + "/missing.mivoext"}) {
        auto failed = manager.importFromURL(file);
        EXPECT_EQ(failed.outcome, Outcome::unreadable);
        EXPECT_FALSE(failed.errorDescription.empty());
    }
    EXPECT_EQ(manager.extensions().size(), 2u);
    EXPECT_EQ(stored(), before);
}

TEST_F(FarmExtensionManagerTest, PhoneScriptsFollowSwitchesAndTheDisabledSet) {
    // Each record stands for one case: script with style, early start, on demand, switched off,
    // and enabled with nothing to inject.
    auto both = extension("x.both");
    both.js = "js-both";
    both.css = "p{}";
    auto early = extension("x.early", RunAt::documentStart);
    early.js = "js-early";
    auto onDemand = extension("x.demand", RunAt::onDemand);
    onDemand.js = "js-demand";
    auto off = extension("x.off", RunAt::documentEnd, false);
    off.js = "js-off";
    auto empty = extension("x.empty");
    store({both, early, onDemand, off, empty});
    FarmExtensionManager manager(home.preferences());

    struct Case {
        std::set<std::string> disabled;
        std::vector<std::string> sources;
    };
    const std::string style = FarmExtensionManager::styleIdPrefix;
    // With nothing disabled, x.both gives two scripts, its own and then its style, while x.off and
    // x.empty give none, so five records make four scripts. The set can take scripts away but not
    // add them, and an unknown id in it has no effect.
    const Case cases[] = {
        {{}, {"js-both", "style", "js-early", "js-demand"}},
        {{"x.both", "x.off"}, {"js-early", "js-demand"}},
        {{"x.early", "x.demand", "unknown"}, {"js-both", "style"}},
    };
    for (const auto& c : cases) {
        auto scripts = manager.userScripts(c.disabled);
        std::vector<std::string> sources;
        for (const auto& script : scripts) {
            // A style sheet arrives as a script whose source holds a marker made from the id, with
            // x.both written as x_both. It is reduced to the word style so the table need not
            // repeat that script.
            bool isStyle = script.source.find("__mf_x_both__") != std::string::npos;
            sources.push_back(isStyle ? "style" : script.source);
            // An on-demand extension is injected at the document's end here, the same as a
            // documentEnd one.
            Time expected = script.source == "js-early" ? Time::documentStart : Time::documentEnd;
            EXPECT_EQ(script.time, expected) << script.source;
        }
        EXPECT_EQ(sources, c.sources);
    }
}
