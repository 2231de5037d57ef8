#include "WebViewFixture.h"

#include <cstring>

#include "support/MainLoop.h"

namespace {
class MirroringTest : public WebViewFixture {
protected:
    void SetUp() override {
        server.page("/a", "<title>Alpha</title>");
        server.page("/b", "<title>Beta</title>");
        server.page("/untitled", "<p>no title</p>");
    }
};

TEST_F(MirroringTest, AddressTitleLoadingAndHistoryReachTheTab) {
    auto tab = makeTab(server.url("/a"));
    auto view = openLoaded(makeSpace(), tab);
    EXPECT_TRUE(runUntil([&] { return tab->title() == "Alpha" && !tab->isLoading(); }));
    EXPECT_EQ(tab->url()->string(), server.url("/a"));
    EXPECT_FALSE(tab->canGoBack());

    tab->setThemeColor(RgbaColor{0.2, 0.4, 0.8, 1});
    tab->load(*Url::parse(server.url("/b")));
    EXPECT_TRUE(runUntil([&] { return tab->title() == "Beta" && tab->canGoBack() && !tab->isLoading(); }));
    EXPECT_EQ(tab->url()->string(), server.url("/b"));
    EXPECT_FALSE(tab->themeColor());

    tab->goBack();
    EXPECT_TRUE(
        runUntil([&] { return tab->title() == "Alpha" && tab->canGoForward() && !tab->canGoBack(); }));
    EXPECT_EQ(tab->url()->string(), server.url("/a"));

    tab->load(*Url::parse(server.url("/untitled")));
    EXPECT_TRUE(
        runUntil([&] { return tab->url()->string() == server.url("/untitled") && !tab->isLoading(); }));
    drainMainLoop();
    EXPECT_EQ(tab->title(), "Alpha");
}

TEST_F(MirroringTest, FailedLoadKeepsThePreviousPageAndGetsNoAfterLoadWork) {
    auto tab = makeTab(server.url("/a"));
    auto view = openLoaded(makeSpace(), tab);
    drainMainLoop();
    std::vector<std::string> finished;
    view->coordinator().pageFinished.connect(
        [&](const Url& url, const std::string&) { finished.push_back(url.string()); });
    LoadEndWatch failed(view->webView());
    tab->load(*Url::parse(refusedAddress()));
    ASSERT_TRUE(failed.waitEnded());
    // A page loaded after the failure proves the queue has been through its reports.
    tab->load(*Url::parse(server.url("/b")));
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/b")));
    EXPECT_TRUE(runUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished, std::vector<std::string>{server.url("/b")});
    EXPECT_EQ(webkit_back_forward_list_get_length(webkit_web_view_get_back_forward_list(view->webView())),
              2u);
}

TEST_F(MirroringTest, FailedLoadShowsNoEnginePage) {
    auto tab = makeTab(server.url("/a"));
    auto view = openLoaded(makeSpace(), tab);
    LoadEndWatch failed(view->webView());
    tab->load(*Url::parse(refusedAddress()));
    ASSERT_TRUE(failed.waitEnded());
    drainMainLoop();
    EXPECT_EQ(std::string(webkit_web_view_get_uri(view->webView())), server.url("/a"));
    EXPECT_EQ(tab->url()->string(), server.url("/a"));
    EXPECT_EQ(evaluate(view->webView(), "document.title"), "Alpha");
}

TEST_F(MirroringTest, ATabMirrorsOnlyWhatItsOwnLoadsProduce) {
    // A web view that still holds another page when the tab takes it.
    Profile space = makeSpace();
    auto engine = std::make_shared<EngineWebView>(makeWebViewConfiguration(space, services.configuration));
    Gtk::Widget* shown = Glib::wrap(GTK_WIDGET(engine->view()));
    shelf->append(*shown);
    webkit_web_view_load_uri(engine->view(), server.url("/a").c_str());
    ASSERT_TRUE(waitForUri(engine->view(), server.url("/a")));

    std::string refused = refusedAddress();
    auto tab = makeTab(refused);
    BrowserWebViewCoordinator coordinator(tab, space.id, settings, dialogs, downloadList, savePanel);
    coordinator.attach(engine);
    coordinator.setupObservers();
    LoadEndWatch failed(engine->view());
    coordinator.load(refused, BrowserTab::kLoadTimeoutSeconds);
    ASSERT_TRUE(failed.waitEnded());
    drainMainLoop();
    EXPECT_EQ(tab->title(), "New Tab");
    EXPECT_EQ(tab->url()->string(), refused);

    // Its own page is mirrored as usual.
    coordinator.load(server.url("/b"), BrowserTab::kLoadTimeoutSeconds);
    EXPECT_TRUE(runUntil([&] { return tab->title() == "Beta" && !tab->isLoading(); }));
    EXPECT_EQ(tab->url()->string(), server.url("/b"));
    coordinator.detach();
    shelf->remove(*shown);
}

TEST_F(MirroringTest, LoadStillGoingAfterItsTimeOutIsStopped) {
    // Never answered: the request waits until the browser gives up. The time-out leaves the
    // request time to reach the server on a loaded machine; a load stopped before the engine
    // has even started it never gets there.
    std::vector<SoupServerMessage*> held;
    holdRequests("/hang", held);
    auto tab = makeTab(server.url("/a"));
    auto view = openLoaded(makeSpace(), tab);
    const double timeout = 3.0;
    tab->webView()->load(*Url::parse(server.url("/hang")), timeout);
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }, timeout));
    EXPECT_TRUE(webkit_web_view_is_loading(view->webView()));
    EXPECT_TRUE(runUntil([&] { return !webkit_web_view_is_loading(view->webView()); }, timeout + 30));
    EXPECT_EQ(std::string(webkit_web_view_get_uri(view->webView())), server.url("/a"));
}

TEST_F(MirroringTest, LoadFinishedBeforeItsTimeOutIsLeftAlone) {
    // A later load the page starts itself is held by the server past the first load's time-out:
    // that timer must not stop it. The first load must end within the time-out, on a loaded
    // machine too.
    std::vector<SoupServerMessage*> held;
    holdRequests("/slow", held);
    auto tab = makeTab(server.url("/a"));
    auto view = openLoaded(makeSpace(), tab);
    const double timeout = 5.0;
    gint64 started = g_get_monotonic_time();
    tab->webView()->load(*Url::parse(server.url("/b")), timeout);
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/b")));
    evaluate(view->webView(), "location.href = '/slow'; 1");
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }));
    // Waits out the first load's time-out while the second is still going.
    double elapsed = (g_get_monotonic_time() - started) / 1e6;
    runUntil([] { return false; }, timeout + 0.3 - elapsed);
    EXPECT_TRUE(webkit_web_view_is_loading(view->webView()));
    const char* page = "<title>S</title>";
    soup_server_message_set_status(held[0], 200, nullptr);
    soup_server_message_set_response(held[0], "text/html", SOUP_MEMORY_STATIC, page, strlen(page));
    soup_server_message_unpause(held[0]);
    EXPECT_TRUE(waitForUri(view->webView(), server.url("/slow")));
    EXPECT_EQ(evaluate(view->webView(), "document.title"), "S");
}

TEST_F(MirroringTest, ClosingTheViewEmptiesTheTabsLink) {
    auto tab = makeTab(std::nullopt);
    auto view = open(makeSpace(), tab);
    EXPECT_TRUE(tab->webView());
    view.reset();
    EXPECT_FALSE(tab->webView());
    tab->reload(); // does nothing without a web view
}
} // namespace
