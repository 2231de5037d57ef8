#include "Views/Canvas/TabViewStack.h"
#include "PageShown.h"
#include "Views/WebView/WebViewFixture.h"
#include "support/Frames.h"

#include <gtkmm/root.h>

namespace {
// A page whose script counts for as long as the page runs.
const char* const kCountingPage = "<title>counting</title><script>window.ticks = 0;"
                                  "setInterval(function () { window.ticks++; }, 20);</script>";

class TabViewStackTest : public WebViewFixture {
protected:
    void SetUp() override { server.page("/count", kCountingPage); }

    // A space restored with one tab per id, each at the counting page.
    void openSpace(const std::vector<Uuid>& ids) {
        space = makeSpace();
        for (const auto& id : ids)
            space.savedTabs.push_back({id, server.url("/count"), "counting"});
        space.activeTabId = ids.front();
        list = std::make_shared<BrowserViewModel>(space);
        stack = std::make_unique<TabViewStack>(space.id, list, services);
        shelf->append(*stack);
        for (const auto& tab : list->tabs())
            ASSERT_TRUE(waitUntilShown(stack->viewOf(*tab)->webView(), server.url("/count")));
    }
    WebKitWebView* engineOf(std::size_t index) const {
        return stack->viewOf(*list->tabs()[index])->webView();
    }
    int ticks(std::size_t index) { return std::stoi(evaluate(engineOf(index), "String(window.ticks)")); }
    Gtk::Widget* focus() const { return window->get_focus(); }
    bool focusIsIn(std::size_t index) const {
        auto* view = stack->viewOf(*list->tabs()[index]);
        return focus() && (focus() == view || focus()->is_ancestor(*view));
    }

    Profile space;
    std::shared_ptr<BrowserViewModel> list;
    std::unique_ptr<TabViewStack> stack;
};

TEST_F(TabViewStackTest, SwitchingTabsKeepsEveryPageRunningAndReloadsNothing) {
    openSpace({Uuid::random(), Uuid::random(), Uuid::random()});
    EXPECT_EQ(server.hits("/count"), 3);
    std::vector<WebKitWebView*> engines = {engineOf(0), engineOf(1), engineOf(2)};

    list->setActiveTabId(list->tabs()[1]->id());
    // The views are placed at the next layout.
    ASSERT_TRUE(drawFrames(*stack));
    for (std::size_t i = 0; i < 3; ++i) {
        auto* view = stack->viewOf(*list->tabs()[i]);
        bool active = i == 1;
        EXPECT_EQ(view->get_opacity(), active ? 1 : 0) << i;
        EXPECT_EQ(view->get_can_target(), active) << i;
        EXPECT_EQ(view->get_can_focus(), active) << i;
        EXPECT_TRUE(view->get_mapped()) << i;
        graphene_rect_t bounds;
        ASSERT_TRUE(
            gtk_widget_compute_bounds(view->Gtk::Widget::gobj(), stack->Gtk::Widget::gobj(), &bounds));
        // Hidden views lie far outside the panel, so they are drawn nowhere in it.
        EXPECT_EQ(bounds.origin.x, active ? 0 : TabViewStack::hiddenOffset) << i;
    }

    // A hidden page's timer keeps counting.
    int before = ticks(0);
    EXPECT_TRUE(runUntil([&] { return ticks(0) > before + 5; }));
    before = ticks(2);
    EXPECT_TRUE(runUntil([&] { return ticks(2) > before + 5; }));

    list->setActiveTabId(list->tabs()[2]->id());
    list->setActiveTabId(list->tabs()[0]->id());
    drainMainLoop();
    EXPECT_EQ(server.hits("/count"), 3);
    EXPECT_EQ((std::vector<WebKitWebView*>{engineOf(0), engineOf(1), engineOf(2)}), engines);
    EXPECT_EQ(pool.idleCount(space.id), 0u);
}

TEST_F(TabViewStackTest, FocusFollowsTheShownTabAndNeverStaysInAHiddenOne) {
    openSpace({Uuid::random(), Uuid::random()});
    ASSERT_TRUE(stack->focusActiveView());
    EXPECT_TRUE(focusIsIn(0));

    list->setActiveTabId(list->tabs()[1]->id());
    EXPECT_TRUE(focusIsIn(1));
    // The hidden tab's engine view cannot take focus back.
    EXPECT_FALSE(stack->viewOf(*list->tabs()[0])->get_first_child()->grab_focus());
    EXPECT_TRUE(focusIsIn(1));

    // Hidden as a whole (another space shown), no view keeps or takes focus.
    stack->setFocusable(false);
    EXPECT_EQ(focus(), nullptr);
    EXPECT_FALSE(stack->focusActiveView());
    for (const auto& tab : list->tabs())
        EXPECT_FALSE(stack->viewOf(*tab)->get_can_focus());
    stack->setFocusable(true);
    EXPECT_TRUE(stack->focusActiveView());
    EXPECT_TRUE(focusIsIn(1));
}

TEST_F(TabViewStackTest, ClosingATabReturnsOnlyItsWebViewToThePool) {
    openSpace({Uuid::random(), Uuid::random(), Uuid::random()});
    auto closed = list->tabs()[2];
    WebKitWebView* closedEngine = engineOf(2);
    std::vector<WebKitWebView*> kept = {engineOf(0), engineOf(1)};
    list->removeTab(closed->id());
    EXPECT_EQ(stack->viewCount(), 2u);
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    EXPECT_FALSE(closed->webView());
    EXPECT_TRUE(waitUntilShown(closedEngine, "about:blank"));
    EXPECT_EQ((std::vector<WebKitWebView*>{engineOf(0), engineOf(1)}), kept);
    EXPECT_EQ(evaluate(engineOf(0), "document.title"), "counting");

    // A new tab takes the pooled web view.
    list->addNewTab();
    EXPECT_EQ(pool.idleCount(space.id), 0u);
    EXPECT_EQ(stack->viewOf(*list->tabs().back())->webView(), closedEngine);
}

TEST_F(TabViewStackTest, RepeatedTabIdsKeepOneWebViewEach) {
    Uuid repeated = Uuid::random();
    openSpace({repeated, repeated, Uuid::random()});
    ASSERT_EQ(stack->viewCount(), 3u);
    EXPECT_NE(engineOf(0), engineOf(1));
    EXPECT_TRUE(list->tabs()[0]->webView());
    EXPECT_TRUE(list->tabs()[1]->webView());
    // Only the first tab carrying the active id is shown.
    EXPECT_EQ(stack->viewOf(*list->tabs()[0])->get_opacity(), 1);
    EXPECT_EQ(stack->viewOf(*list->tabs()[1])->get_opacity(), 0);

    auto second = list->tabs()[1];
    WebKitWebView* secondEngine = engineOf(1);
    list->removeTab(repeated);
    ASSERT_EQ(list->tabs().front(), second);
    EXPECT_EQ(stack->viewCount(), 2u);
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    EXPECT_EQ(stack->viewOf(*second)->webView(), secondEngine);
    EXPECT_TRUE(second->webView());
    EXPECT_EQ(evaluate(secondEngine, "document.title"), "counting");
}

TEST_F(TabViewStackTest, ReorderingKeepsEveryWebView) {
    openSpace({Uuid::random(), Uuid::random(), Uuid::random()});
    auto first = list->tabs()[0];
    WebKitWebView* firstEngine = engineOf(0);
    list->moveTab({0}, 3);
    EXPECT_EQ(list->tabs().back(), first);
    EXPECT_EQ(stack->viewOf(*first)->webView(), firstEngine);
    EXPECT_EQ(pool.idleCount(space.id), 0u);
    EXPECT_EQ(server.hits("/count"), 3);
}
// The first tab's view is made before the window (its page on its way while the window is built)
// and kept in the pool: the stack takes that view for that tab, and the page is asked for once.
TEST_F(TabViewStackTest, AViewMadeAheadIsTheOneItsTabGetsAndItsPageLoadsOnce) {
    space = makeSpace();
    for (int i = 0; i < 2; ++i)
        space.savedTabs.push_back({Uuid::random(), server.url("/count"), "saved"});
    space.activeTabId = space.savedTabs[1].id;
    list = std::make_shared<BrowserViewModel>(space);
    auto active = list->activeTab();
    auto made = std::make_unique<BrowserWebView>(space, active, services);
    BrowserWebView* prepared = made.get();
    firstTab.keepPrepared(std::move(made));
    // Outside any window, the page loads and the tab follows it.
    ASSERT_TRUE(waitUntilShown(prepared->webView(), server.url("/count")));
    EXPECT_TRUE(runUntil([&] { return active->title() == "counting" && !active->isLoading(); }));
    EXPECT_EQ(server.hits("/count"), 1);

    stack = std::make_unique<TabViewStack>(space.id, list, services);
    shelf->append(*stack);
    EXPECT_EQ(stack->viewOf(*active), prepared);
    EXPECT_EQ(stack->activeView(), prepared);
    EXPECT_EQ(firstTab.takePrepared(space.id, *active), nullptr) << "taken once";
    ASSERT_TRUE(waitUntilShown(engineOf(0), server.url("/count")));
    drainMainLoop();
    EXPECT_EQ(server.hits("/count"), 2) << "one request per tab";
    EXPECT_TRUE(prepared->get_mapped());
    EXPECT_EQ(prepared->get_opacity(), 1);
    EXPECT_EQ(stack->viewOf(*list->tabs()[0])->get_opacity(), 0);
    // The tab still commands the view it was made with.
    active->reload();
    EXPECT_TRUE(runUntil([&] { return server.hits("/count") == 3; }));

    // Closed, the tab hands that view back as any other.
    WebKitWebView* engine = prepared->webView();
    list->removeTab(active->id());
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    EXPECT_TRUE(waitUntilShown(engine, "about:blank"));
}

// A view made ahead for a tab the window does not show (of another list, or asked for under
// another space) is not handed to anyone else; dropped, it goes to the pool as a closed tab's.
TEST_F(TabViewStackTest, AViewMadeAheadThatNoTabTakesIsPooledAndChangesNothing) {
    space = makeSpace();
    space.savedTabs.push_back({Uuid::random(), server.url("/count"), "saved"});
    space.activeTabId = space.savedTabs[0].id;
    BrowserViewModel elsewhere(space);
    auto orphan = elsewhere.activeTab();
    auto made = std::make_unique<BrowserWebView>(space, orphan, services);
    WebKitWebView* orphanEngine = made->webView();
    firstTab.keepPrepared(std::move(made));
    EXPECT_EQ(firstTab.takePrepared(makeSpace().id, *orphan), nullptr) << "another space";

    list = std::make_shared<BrowserViewModel>(space);
    auto tab = list->activeTab();
    stack = std::make_unique<TabViewStack>(space.id, list, services);
    shelf->append(*stack);
    ASSERT_NE(engineOf(0), orphanEngine);
    ASSERT_TRUE(waitUntilShown(engineOf(0), server.url("/count")));
    EXPECT_TRUE(orphan->webView()) << "still the one made ahead";
    EXPECT_EQ(pool.idleCount(space.id), 0u);

    firstTab.dropPrepared();
    EXPECT_FALSE(orphan->webView());
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    EXPECT_EQ(firstTab.takePrepared(space.id, *orphan), nullptr);
    EXPECT_TRUE(waitUntilShown(orphanEngine, "about:blank"));
    // The shown tab keeps its own page, and the next new tab takes the pooled view.
    EXPECT_EQ(evaluate(engineOf(0), "document.title"), "counting");
    EXPECT_TRUE(runUntil([&] { return tab->title() == "counting"; }));
    list->addNewTab();
    EXPECT_EQ(pool.idleCount(space.id), 0u);
    EXPECT_EQ(stack->viewOf(*list->tabs().back())->webView(), orphanEngine);
}
} // namespace
