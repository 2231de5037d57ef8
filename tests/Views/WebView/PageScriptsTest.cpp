#include "Views/WebView/PageBridges.h"
#include "WebViewFixture.h"

#include <jsc/jsc.h>

namespace {
const char* kLoginForm = R"(<title>login</title>
<form action="/done" method="post">
  <input type="email" id="user" value="alice@example.com">
  <input type="password" id="pass" value="s3cret">
  <button type="submit" id="go">Continue</button>
</form>)";

class PageScriptsTest : public WebViewFixture {
protected:
    PageScriptsTest() {
        scripts = PageScripts::standard();
        // Pop-up and blocking rules would only get in the way here.
        settings.setBlockTrackers(false);
        server.page("/done", "<title>done</title>");
    }

    // Opens a page of the loopback server in a new tab of the space and waits for its finish.
    std::unique_ptr<BrowserWebView> show(const Profile& space, const std::string& path,
                                         const std::string& html,
                                         std::shared_ptr<BrowserTab>* tabOut = nullptr) {
        server.page(path, html);
        auto tab = makeTab(server.url(path));
        if (tabOut)
            *tabOut = tab;
        return openLoaded(space, tab);
    }

    bool waitForPending() {
        return runUntil([&] { return vault.pendingCredential().has_value(); });
    }

    std::size_t historyCount(const Profile& space) {
        auto found = history.historyByProfile().find(space.id);
        return found == history.historyByProfile().end() ? 0 : found->second.size();
    }

    Profile space = makeSpace(false);
};
} // namespace

TEST_F(PageScriptsTest, ASubmittedLoginReachesTheVaultByEachTrigger) {
    struct Case {
        const char* name;
        std::string page;
        std::string action;
        std::string expectedUser;
    };
    const Case cases[] = {
        {"form submit", kLoginForm, "document.getElementById('go').click()", "alice@example.com"},
        {"login button without a form",
         "<div><div><div><input name='login' value='bob'><p><span>"
         "<input type='password' id='pass' value='pw'></span></p>"
         "<a href='#' id='go'> Sign In </a></div></div></div>",
         "document.getElementById('go').click()", "bob"},
        {"Return in the password field",
         "<form onsubmit='return false'><input type='password' id='pass' value='pw2'></form>",
         "document.getElementById('pass').dispatchEvent("
         "new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}))",
         ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A space of its own, so a repeated post of an earlier case cannot stand in for this one.
        Profile own = makeSpace(false);
        auto view = show(own, "/login" + std::to_string(n++), c.page);
        evaluate(view->webView(), c.action + "; 'ok'");
        ASSERT_TRUE(runUntil([&] {
            return vault.pendingCredential() && vault.pendingCredential()->profileID == own.id;
        })) << c.name;
        EXPECT_EQ(vault.pendingCredential()->username, c.expectedUser) << c.name;
        EXPECT_EQ(vault.pendingCredential()->domain, "127.0.0.1") << c.name;
    }
}

// Makes the server listen on the IPv6 loopback address too; its port there, or none when the
// machine has no IPv6 loopback.
std::optional<unsigned> listenOnIPv6Loopback(LoopbackServer& server) {
    auto loopback = GObjectPtr<GInetAddress>::adopt(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV6));
    auto address = GObjectPtr<GSocketAddress>::adopt(g_inet_socket_address_new(loopback.get(), 0));
    bool listening =
        soup_server_listen(server.server(), address.get(), static_cast<SoupServerListenOptions>(0), nullptr);
    if (!listening)
        return std::nullopt;
    std::optional<unsigned> port;
    GSList* uris = soup_server_get_uris(server.server());
    for (GSList* item = uris; item; item = item->next)
        if (std::string(g_uri_get_host(static_cast<GUri*>(item->data))) == "::1")
            port = static_cast<unsigned>(g_uri_get_port(static_cast<GUri*>(item->data)));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    return port;
}

TEST_F(PageScriptsTest, ALoginOnAnIPv6LiteralHostReachesTheVault) {
    auto port = listenOnIPv6Loopback(server);
    if (!port)
        GTEST_SKIP() << "no IPv6 loopback address on this machine";
    server.page("/login6", kLoginForm);
    auto tab = makeTab("http://[::1]:" + std::to_string(*port) + "/login6");
    auto view = openLoaded(space, tab);
    evaluate(view->webView(), "document.getElementById('go').click(); 'ok'");
    ASSERT_TRUE(waitForPending());
    EXPECT_EQ(vault.pendingCredential()->domain, "::1");
    EXPECT_EQ(vault.pendingCredential()->username, "alice@example.com");
}

TEST_F(PageScriptsTest, PagesCannotReachTheBridgesAndForeignDomainsAreDropped) {
    auto view = show(space, "/", "<title>page</title>");
    // The bridges live in the browser's own world: page script does not see them.
    EXPECT_EQ(evaluate(view->webView(), "String(!!(window.webkit && window.webkit.messageHandlers && "
                                        "window.webkit.messageHandlers.credentialsBridge))"),
              "false");

    JSCContext* context = jsc_context_new();
    auto post = [&](const char* json) {
        JSCValue* body = jsc_value_new_from_json(context, json);
        view->coordinator().scriptMessageReceived.emit(credentialsBridgeName, body);
        g_object_unref(body);
        drainMainLoop();
    };
    post(R"({"username":"eve","password":"x","domain":"bank.example"})");
    post(R"({"username":"eve","password":"x"})");
    post(R"({"username":"eve","password":7,"domain":"127.0.0.1"})");
    post(R"(["eve","x","127.0.0.1"])");
    EXPECT_FALSE(vault.pendingCredential());
    post(R"({"username":"ann","password":"x","domain":"127.0.0.1"})");
    EXPECT_TRUE(waitForPending());
    g_object_unref(context);
}

TEST_F(PageScriptsTest, ThePagesThemeColourReachesTheTab) {
    std::shared_ptr<BrowserTab> tab;
    auto view = show(space, "/", "<meta name='theme-color' content='#3366cc'><title>themed</title>", &tab);
    ASSERT_TRUE(runUntil([&] { return tab->themeColor().has_value(); }));
    EXPECT_NEAR(tab->themeColor()->red, 0.2, 1e-9);
    EXPECT_NEAR(tab->themeColor()->green, 0.4, 1e-9);
    EXPECT_NEAR(tab->themeColor()->blue, 0.8, 1e-9);
}

TEST_F(PageScriptsTest, AFinishedPageGetsOneHistoryEntryAndAFailedLoadNone) {
    std::shared_ptr<BrowserTab> tab;
    auto view = show(space, "/page", "<title>First</title>", &tab);
    ASSERT_TRUE(runUntil([&] { return historyCount(space) == 1; }));
    const HistoryEntry& entry = history.historyByProfile().at(space.id).front();
    EXPECT_EQ(entry.url, server.url("/page"));
    EXPECT_EQ(entry.title, "First");

    // A reload of the same address and a load that fails add nothing.
    webkit_web_view_reload(view->webView());
    EXPECT_TRUE(waitIdle(view->webView()));
    std::string unreachable;
    {
        LoopbackServer closed;
        unreachable = closed.url("/gone");
    }
    // The engine ends a failed load with a finish of the page still shown.
    int finishes = 0;
    g_signal_connect(view->webView(), "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                         if (event == WEBKIT_LOAD_FINISHED)
                             ++*static_cast<int*>(data);
                     }),
                     &finishes);
    tab->load(*Url::parse(unreachable));
    ASSERT_TRUE(runUntil([&] { return finishes > 0; }));
    drainMainLoop();
    EXPECT_EQ(historyCount(space), 1u);
    g_signal_handlers_disconnect_by_data(view->webView(), &finishes);
}

TEST_F(PageScriptsTest, HistoryKeepsNoUserNameOrPasswordOfTheAddress) {
    server.page("/private", "<title>Private</title>");
    std::string address = "http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/private";
    auto tab = makeTab(address);
    auto view = open(space, tab);
    ASSERT_TRUE(runUntil([&] { return historyCount(space) == 1; }));
    EXPECT_EQ(history.historyByProfile().at(space.id).front().url, server.url("/private"));
}

TEST(PageBridges, AutofillOnlyWhereTheLoginCannotBeReadOnTheWay) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com/login", true},
        {"HTTPS://Example.com/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.0.0.2/", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/", true},
        {"http://example.com/login", false},
        {"http://10.0.0.1/", false},
        {"http://localhost.example.com/", false},
        {"ftp://127.0.0.1/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageBridges::acceptsAutofill(*Url::parse(c.address)), c.accepted) << c.address;
}

TEST_F(PageScriptsTest, ASavedLoginIsFilledInExactlyAndOnlyInItsSpace) {
    // Quotes, backslashes, a closing script tag and the line separators that end a JavaScript
    // line; an input's value keeps them all (it drops only CR and LF, whatever fills it).
    const std::string user = "o'neil\\\"</script>\u2029";
    const std::string pass = "p\u2028w'\\\"x`${1}";
    ASSERT_TRUE(vault.saveCredential(space.id, "127.0.0.1", user, pass));
    const std::string page = R"(<title>fill</title><script>var events = 0;</script>
<input type="checkbox"><input name="login" id="user" oninput="events++" onchange="events++">
<input type="password" id="pass" oninput="events++" onchange="events++">)";
    auto view = show(space, "/fill", page);
    ASSERT_TRUE(
        runUntil([&] { return evaluate(view->webView(), "document.getElementById('pass').value") == pass; }));
    EXPECT_EQ(evaluate(view->webView(), "document.getElementById('user').value"), user);
    EXPECT_EQ(evaluate(view->webView(), "String(events)"), "4");

    Profile other = makeSpace(false);
    auto elsewhere = show(other, "/fill2", page);
    ASSERT_TRUE(runUntil([&] { return historyCount(other) == 1; }));
    drainMainLoop();
    EXPECT_EQ(evaluate(elsewhere->webView(), "document.getElementById('pass').value"), "");
}

TEST_F(PageScriptsTest, SafeModeEnforcesItsPolicyOnThePage) {
    server.page("/external.js", "window.externalRan = true;", "application/javascript");
    // Another origin over plain http: the policy allows only the page's own origin and https.
    std::string external = "http://localhost:" + std::to_string(server.port()) + "/external.js";
    std::string page = "<title>policy</title><script src='" + external + "'></script>";
    for (bool safe : {false, true}) {
        settings.setSafeMode(safe);
        auto view = show(space, safe ? "/safe" : "/open", page);
        EXPECT_EQ(evaluate(view->webView(), "String(window.externalRan === true)"), safe ? "false" : "true")
            << (safe ? "safe mode on" : "safe mode off");
        EXPECT_EQ(evaluate(view->webView(), "String(!!document.querySelector('meta[http-equiv]'))"), "false");
    }
}

TEST_F(PageScriptsTest, TheAdSlotHiderHidesAndRemovesAdElements) {
    auto view = show(space, "/video",
                     "<title>video</title><div id='player-ads'>ad</div><div class='ytp-ad-module'>ad</div>"
                     "<p id='content'>text</p>");
    EXPECT_EQ(evaluate(view->webView(), "getComputedStyle(document.getElementById('player-ads')).display"),
              "none");
    EXPECT_EQ(evaluate(view->webView(), "getComputedStyle(document.querySelector('.ytp-ad-module')).display"),
              "none");
    EXPECT_EQ(evaluate(view->webView(), "getComputedStyle(document.getElementById('content')).display"),
              "block");
    evaluate(view->webView(),
             "document.body.appendChild(document.createElement('ytd-display-ad-renderer')); 1");
    EXPECT_TRUE(runUntil([&] {
        return evaluate(view->webView(), "String(!!document.querySelector('ytd-display-ad-renderer'))") ==
               "false";
    }));
}

TEST_F(PageScriptsTest, ThePageStillShownKeepsItsThemeColour) {
    server.page("/plain", "<title>plain</title>");
    std::shared_ptr<BrowserTab> tab;
    auto view = show(space, "/themed",
                     "<meta name='theme-color' content='#3366cc'><title>themed</title>"
                     "<script>window.made = Math.random()</script>",
                     &tab);
    // The page posts its colour twice after it loads; once both have come, it posts no more.
    int posted = 0;
    view->coordinator().scriptMessageReceived.connect(
        [&](const std::string& bridge, JSCValue*) { posted += bridge == themeColorBridgeName; });
    ASSERT_TRUE(runUntil([&] { return posted == 2 && tab->themeColor(); }));
    const RgbaColor colour = *tab->themeColor();
    std::string made = evaluate(view->webView(), "String(window.made)");

    // Back from another page, the same document comes out of the engine's back-forward cache.
    tab->load(*Url::parse(server.url("/plain")));
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/plain")));
    ASSERT_TRUE(runUntil([&] { return !tab->themeColor(); }));
    tab->goBack();
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/themed")));
    ASSERT_EQ(evaluate(view->webView(), "String(window.made)"), made);
    EXPECT_TRUE(runUntil([&] { return tab->themeColor() == colour; }));

    // A load that fails leaves the page shown, and its colour with it.
    LoadEndWatch failed(view->webView());
    tab->load(*Url::parse(refusedAddress()));
    ASSERT_TRUE(failed.waitEnded());
    EXPECT_TRUE(runUntil([&] { return tab->themeColor() == colour; }));
    drainMainLoop();
    EXPECT_EQ(tab->themeColor(), colour);
    EXPECT_EQ(tab->url()->string(), server.url("/themed"));
}
