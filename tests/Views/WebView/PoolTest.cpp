/*
 * Checks how the pool hands out, keeps and drops engine web views as tabs close and open. Some
 * tests call the pool directly with a configuration built from the current settings. Others open
 * and destroy whole browser views, whose engine view goes back to the pool when they are
 * destroyed. A returned view becomes reusable only once it shows the blank page, which takes turns
 * of the main loop, so tests that expect reuse wait for that first. The last test covers work held
 * back until a first page has loaded.
 */
#include "WebViewFixture.h"

#include "support/MainLoop.h"

namespace {
class PoolTest : public WebViewFixture {
protected:
    std::shared_ptr<EngineWebView> take(const Profile& space) {
        // The configuration is built anew on each call, so a setting changed between two calls
        // reaches the second.
        return pool.dequeueWebView(space, makeWebViewConfiguration(space, services.configuration));
    }
};

TEST_F(PoolTest, HandsOutTheLastReturnedFirstAndKeepsThreePerSpace) {
    Profile space = makeSpace();
    Profile other = makeSpace();
    auto a = take(space), b = take(space), c = take(space), d = take(space);
    auto elsewhere = take(other);
    EXPECT_NE(a, b);
    // Returned in the order a, b, c, d: the first three fill the space's places and d finds none
    // left, so the takes below give c, b, a.
    for (const auto& view : {a, b, c, d})
        pool.enqueueWebView(view, space.id);
    pool.enqueueWebView(elsewhere, other.id);
    // d is left out of the wait because the pool does not keep it.
    ASSERT_TRUE(runUntil([&] {
        return a->showsBlankPage() && b->showsBlankPage() && c->showsBlankPage() &&
               elsewhere->showsBlankPage();
    }));
    EXPECT_EQ(pool.idleCount(space.id), 3u);
    EXPECT_EQ(pool.idleCount(other.id), 1u);
    EXPECT_EQ(take(space), c);
    EXPECT_EQ(take(space), b);
    EXPECT_EQ(take(space), a);
    // The space's idle views are used up. The test still holds d and the others, so a new view
    // cannot reuse their addresses and the comparisons stay meaningful.
    auto fresh = take(space);
    EXPECT_NE(fresh, elsewhere);
    EXPECT_NE(fresh, d);
    EXPECT_EQ(take(other), elsewhere);
}

TEST_F(PoolTest, ClearingDropsEveryIdleView) {
    Profile space = makeSpace();
    auto view = take(space);
    pool.enqueueWebView(view, space.id);
    pool.clearPool();
    EXPECT_EQ(pool.idleCount(space.id), 0u);
    EXPECT_NE(take(space), view);
}

TEST_F(PoolTest, ViewMadeUnderOtherSettingsIsNotHandedOut) {
    // Changes add up and are not undone: the second pass makes its view with JavaScript already
    // off, then turns safe mode on. One entry's change lies between making a view and asking
    // again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"javascript", [&] { settings.setIsJavaScriptEnabled(false); }},
        {"safe mode", [&] { settings.setSafeMode(true); }},
        {"blocker lists", [&] { blocker.print = "two"; }},
        {"blocking", [&] { settings.setBlockTrackers(false); }},
        {"custom agent",
         [&] {
             settings.setCustomUserAgentEnabled(true);
             settings.setGlobalCustomUserAgent("Custom/9");
         }},
        {"extensions", [&] { extensions.print = "two"; }},
    };
    for (const auto& [name, change] : changes) {
        Profile space = makeSpace();
        auto view = take(space);
        pool.enqueueWebView(view, space.id);
        change();
        EXPECT_NE(take(space), view) << name;
        // Zero shows that the outdated view was dropped, not merely passed over.
        EXPECT_EQ(pool.idleCount(space.id), 0u) << name;
    }
}

TEST_F(PoolTest, ReturnedViewStopsItsPageAtOnce) {
    server.page("/", "<title>playing</title>");
    Profile space = makeSpace();
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(space, tab);
    // Holding the engine view keeps it within reach after its browser view is destroyed.
    auto engine = view->engineWebView();
    view.reset();
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    EXPECT_TRUE(waitForUri(engine->view(), "about:blank"));
    EXPECT_EQ(evaluate(engine->view(), "document.title"), "");
}

TEST_F(PoolTest, ANewTabInTheClosingTurnNeverShowsTheClosedTabsPage) {
    server.page("/account", "<title>Account</title><p>balance</p>");
    Profile space = makeSpace();
    auto closedTab = makeTab(server.url("/account"));
    auto closed = openLoaded(space, closedTab);
    ASSERT_TRUE(runUntil([&] { return closedTab->title() == "Account"; }));
    auto engine = closed->engineWebView();

    // The space's last tab closes and its new tab opens in the same turn, at an address that fails.
    closed.reset();
    // A refused load brings no page of its own to cover an old title, so anything left from the
    // closed tab would show.
    std::string refused = refusedAddress();
    auto tab = makeTab(refused);
    auto view = open(space, tab);
    LoadEndWatch failed(view->webView());
    ASSERT_TRUE(failed.waitEnded());
    // Lets late notices from the engine arrive before the tab is checked.
    drainMainLoop();
    EXPECT_EQ(tab->title(), "New Tab");
    EXPECT_EQ(tab->url()->string(), refused);
    EXPECT_NE(evaluate(view->webView(), "document.title"), "Account");

    // Once it shows the blank page the pooled view serves new tabs again.
    ASSERT_TRUE(runUntil([&] { return engine->showsBlankPage(); }));
    view.reset();
    auto later = open(space, makeTab(std::nullopt));
    EXPECT_EQ(later->engineWebView(), engine);
}

TEST_F(PoolTest, ReusedViewServesTheNewTabOnly) {
    server.page("/first", "<title>First</title>");
    server.page("/second", "<title>Second</title>");
    Profile space = makeSpace(false);
    auto firstTab = makeTab(server.url("/first"));
    auto first = openLoaded(space, firstTab);
    ASSERT_TRUE(runUntil([&] { return firstTab->title() == "First"; }));
    auto engine = first->engineWebView();
    first.reset();
    EXPECT_EQ(pool.idleCount(space.id), 1u);
    ASSERT_TRUE(runUntil([&] { return engine->showsBlankPage(); }));

    auto secondTab = makeTab(server.url("/second"));
    auto second = openLoaded(space, secondTab);
    EXPECT_EQ(second->engineWebView(), engine);
    // The second tab loaded one page, so its back entry comes from the view's earlier use.
    EXPECT_TRUE(runUntil([&] { return secondTab->title() == "Second" && secondTab->canGoBack(); }));
    EXPECT_EQ(firstTab->title(), "First");

    std::vector<std::string> bridges;
    second->coordinator().scriptMessageReceived.connect([&](const std::string& bridge, JSCValue* body) {
        // The returned text belongs to the caller and must be freed with g_free.
        char* text = jsc_value_to_string(body);
        bridges.push_back(bridge + " " + text);
        g_free(text);
    });
    // The closing 1 gives the script a plain result, whatever postMessage returns.
    evaluate(second->webView(), "window.webkit.messageHandlers.themeColorBridge.postMessage('#336699'); 1");
    EXPECT_TRUE(runUntil([&] { return bridges.size() == 1; }));
    EXPECT_EQ(bridges[0], "themeColorBridge #336699");

    // A tab of another space never gets it.
    second.reset();
    auto elsewhere = open(makeSpace(false), makeTab(std::nullopt));
    EXPECT_NE(elsewhere->engineWebView(), engine);
}

// What waits for the first page runs once the first view the pool made has loaded it: at once
// while there is none, and once only.
TEST_F(PoolTest, WorkAfterTheFirstPageRunsOnceItHasLoaded) {
    int early = 0;
    firstTab.afterFirstPage([&] { ++early; });
    EXPECT_EQ(early, 1) << "no view made yet";

    server.page("/first", "<title>First</title>");
    Profile space = makeSpace(false);
    auto tab = makeTab(server.url("/first"));
    auto view = open(space, tab);
    int runs = 0;
    std::string whenRun;
    // Registered in the turn that opens the tab, before its page can have loaded.
    firstTab.afterFirstPage([&] {
        ++runs;
        const char* uri = webkit_web_view_get_uri(view->webView());
        // The state is recorded inside the callback, since by the time the wait ends it may have
        // changed.
        whenRun = std::string(webkit_web_view_is_loading(view->webView()) ? "loading " : "loaded ") +
                  (uri ? uri : "no address");
    });
    ASSERT_TRUE(runUntil([&] { return runs > 0; }));
    // The engine may tell the page's title after it has finished.
    EXPECT_EQ(whenRun, "loaded " + server.url("/first"));
    // Gives a wrongly repeated call the chance to happen before the count is checked.
    drainMainLoop();
    EXPECT_EQ(runs, 1);
}
} // namespace
