/*
 * Checks how a space's tabs are restored from a stored profile, changed and turned back into a
 * snapshot, and how a single tab passes commands to its web view. The stored tabs have one-letter
 * titles, so an order can be compared as a row of letters, and ids are compared where it matters
 * that a tab is the same one. RecordingLink takes the place of a web view and keeps the calls it
 * gets.
 */
#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Browsing/StartPage.h"

#include <gtest/gtest.h>

namespace {
// The active tab is given as an index into the titles and must be in range; without it activeTabId
// keeps its default.
Profile spaceWithTabs(std::vector<std::string> titles, std::optional<std::size_t> active = std::nullopt) {
    Profile p;
    p.id = Uuid::random();
    for (const auto& title : titles)
        p.savedTabs.push_back({Uuid::random(), "https://" + title + ".example/", title});
    if (active)
        p.activeTabId = p.savedTabs[*active].id;
    return p;
}

std::vector<std::string> titles(const BrowserViewModel& model) {
    std::vector<std::string> result;
    for (const auto& tab : model.tabs())
        result.push_back(tab->title());
    return result;
}
} // namespace

// The stored id can match nothing in an empty list, so the new tab has to become the active one in
// its place.
TEST(BrowserViewModel, AnEmptySnapshotOpensOneNewTabEvenWithAStoredActiveId) {
    Profile p = spaceWithTabs({});
    p.activeTabId = Uuid::random();
    BrowserViewModel model(p);
    ASSERT_EQ(model.tabs().size(), 1u);
    auto tab = model.activeTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->title(), "New Tab");
    EXPECT_EQ(tab->url(), startPageUrl());
}

TEST(BrowserViewModel, RestoresTabsInOrderWithTheirIdsAndActiveTab) {
    Profile p = spaceWithTabs({"A", "B", "C"}, 1);
    BrowserViewModel model(p);
    EXPECT_EQ(titles(model), (std::vector<std::string>{"A", "B", "C"}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(model.tabs()[i]->id(), p.savedTabs[i].id);
    EXPECT_EQ(model.activeTab()->title(), "B");

    // With no stored active id the first tab is taken.
    BrowserViewModel noActive(spaceWithTabs({"A", "B"}));
    EXPECT_EQ(noActive.activeTab()->title(), "A");

    // A stored active id that matches no tab is kept rather than replaced: activeTabId has a value
    // while activeTab is null, so code using the active tab must allow for none.
    Profile dangling = spaceWithTabs({"A"});
    dangling.activeTabId = Uuid::random();
    BrowserViewModel unmatched(dangling);
    EXPECT_EQ(unmatched.activeTabId(), dangling.activeTabId);
    EXPECT_FALSE(unmatched.activeTab());
}

// Only the address is replaced; the tab stays in the list under its saved title.
TEST(BrowserViewModel, AnUnparsableSavedAddressRestoresAtTheStartPage) {
    Profile p = spaceWithTabs({"A"});
    p.savedTabs[0].urlString = "not a url";
    BrowserViewModel model(p);
    EXPECT_EQ(model.tabs()[0]->url(), startPageUrl());
    EXPECT_EQ(model.tabs()[0]->title(), "A");
}

// In the last case D moves from index 3 to index 2 when B goes. The active tab must therefore be
// followed by id, as index 3 would now give E.
TEST(BrowserViewModel, ClosingATabPicksItsNeighbour) {
    struct Case {
        std::size_t active, closed;
        std::string expectedActive;
    };
    const Case cases[] = {
        {2, 2, "B"}, // the active third of five: its left neighbour
        {0, 0, "B"}, // the active first: the tab that moved into first place
        {3, 1, "D"}, // not the active one: unchanged
    };
    for (const auto& c : cases) {
        Profile p = spaceWithTabs({"A", "B", "C", "D", "E"}, c.active);
        BrowserViewModel model(p);
        model.removeTab(p.savedTabs[c.closed].id);
        EXPECT_EQ(model.tabs().size(), 4u);
        EXPECT_EQ(model.activeTab()->title(), c.expectedActive) << "closing " << c.closed;
    }
}

TEST(BrowserViewModel, ClosingTheOnlyTabLeavesAFreshOne) {
    Profile p = spaceWithTabs({"A"}, 0);
    BrowserViewModel model(p);
    // An id outside the list closes nothing.
    model.removeTab(Uuid::random());
    EXPECT_EQ(titles(model), std::vector<std::string>{"A"});
    // Closing the last tab puts another in its place, so the list does not become empty; the
    // different id shows that it is not the old tab reset.
    model.removeTab(p.savedTabs[0].id);
    ASSERT_EQ(model.tabs().size(), 1u);
    EXPECT_NE(model.tabs()[0]->id(), p.savedTabs[0].id);
    EXPECT_EQ(model.activeTab(), model.tabs()[0]);
    EXPECT_EQ(model.tabs()[0]->title(), "New Tab");
}

// The destination is counted in the list as it was before the move. Moving index 0 to 3 puts A
// before D and gives B C A D; moving 2 and 3 to 0 then brings A and D to the front in their own
// order.
TEST(BrowserViewModel, MovesTabsBeforeTheDestinationAndIgnoresBadOffsets) {
    Profile p = spaceWithTabs({"A", "B", "C", "D"}, 1);
    BrowserViewModel model(p);
    model.moveTab({0}, 3);
    EXPECT_EQ(titles(model), (std::vector<std::string>{"B", "C", "A", "D"}));
    model.moveTab({2, 3}, 0);
    EXPECT_EQ(titles(model), (std::vector<std::string>{"A", "D", "B", "C"}));
    model.moveTab({1}, 4);
    EXPECT_EQ(titles(model), (std::vector<std::string>{"A", "B", "C", "D"}));
    // With four tabs the sources run from 0 to 3 and the destinations from 0 to 4, where 4 is the
    // end, so both calls are just out of range.
    model.moveTab({4}, 0);
    model.moveTab({0}, 5);
    EXPECT_EQ(titles(model), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(model.activeTab()->title(), "B");
}

// The title set after restoring must appear in the snapshot, which shows that it is taken from the
// live tabs and not from the stored profile.
TEST(BrowserViewModel, SnapshotStoresTheStartPageForATabWithoutAddress) {
    Profile p = spaceWithTabs({"A", "B"}, 1);
    BrowserViewModel model(p);
    model.tabs()[0]->setUrl(std::nullopt);
    model.tabs()[1]->setTitle("Now");
    auto [saved, active] = model.snapshotTabState();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].urlString, kStartPageAddress);
    EXPECT_EQ(saved[1].title, "Now");
    EXPECT_EQ(active, p.savedTabs[1].id);
}

// Tabs with one id are equal and hash alike even when their titles differ, so a hashed container
// treats them as one.
TEST(BrowserTab, EqualityIsByIdAndCommandsWithoutAWebViewDoNothing) {
    Uuid id = Uuid::random();
    BrowserTab a(id), b(id);
    b.setTitle("Other");
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<BrowserTab>{}(a), std::hash<BrowserTab>{}(b));
    a.goBack();
    a.load(startPageUrl());
    EXPECT_FALSE(a.webView());
}

namespace {
struct RecordingLink : WebViewLink {
    std::vector<std::string> calls;
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    void stopLoading() override { calls.push_back("stop"); }
    void load(const Url& url, double timeout) override {
        // The cast drops the decimals, so a timeout of 60.0 is written as "60".
        calls.push_back("load " + url.string() + " " + std::to_string(static_cast<int>(timeout)));
    }
    // The callback is dropped, so a caller gets no outcome from this link.
    void evaluate(const std::string& script, std::function<void(const ScriptOutcome&)>) override {
        calls.push_back("evaluate " + script);
    }
};
} // namespace

TEST(BrowserTab, CommandsReachTheLinkedWebViewUntilItIsGone) {
    BrowserTab tab(Uuid::random());
    auto link = std::make_shared<RecordingLink>();
    tab.setWebView(link);
    tab.goBack();
    tab.goForward();
    tab.reload();
    tab.stopLoading();
    // No timeout is given, so the 60 recorded below is the default of load.
    tab.load(*Url::parse("https://example.com/"));
    EXPECT_EQ(link->calls, (std::vector<std::string>{"back", "forward", "reload", "stop",
                                                     "load https://example.com/ 60"}));
    // This was the only owner: the tab holds its link weakly, finds it gone, and the reload below
    // has nowhere to go.
    link.reset();
    EXPECT_FALSE(tab.webView());
    tab.reload();
}
