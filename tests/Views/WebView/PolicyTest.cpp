#include "WebViewFixture.h"

#include "support/MainLoop.h"

namespace {
TEST(NavigationActionPolicyTest, DecidesEachActionInTurn) {
    struct Step {
        std::optional<std::string> address;
        bool hasTargetFrame;
        bool isRedirect;
        bool httpsOnly;
        NavigationActionDecision expected;
        std::string method = "GET";
    };
    std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"plain http allowed with the setting off",
         {{"http://a.test/x?q=1", true, false, false, {true, {}}}}},
        {"http upgraded keeping host, path and query",
         {{"http://a.test/x?q=1", true, false, true, {false, "https://a.test/x?q=1"}}}},
        {"https left alone", {{"https://a.test/", true, false, true, {true, {}}}}},
        {"http form post blocked, not turned into a get",
         {{"http://a.test/form", true, false, true, {false, {}}, "POST"}}},
        {"http form post allowed with the setting off",
         {{"http://a.test/form", true, false, false, {true, {}}, "POST"}}},
        {"https form post left alone", {{"https://a.test/form", true, false, true, {true, {}}, "POST"}}},
        {"post redirected to http blocked",
         {{"https://a.test/form", true, false, true, {true, {}}, "POST"},
          {"http://a.test/form", true, true, true, {false, {}}, "POST"}}},
        {"new window loads in place",
         {{"https://a.test/n", false, false, false, {false, "https://a.test/n"}}}},
        {"new window without address cancelled", {{std::nullopt, false, false, true, {false, {}}}}},
        {"new window of plain http loads in place with the setting off",
         {{"http://a.test/n", false, false, false, {false, "http://a.test/n"}}}},
        {"new window of http upgraded in place",
         {{"http://a.test/n", false, false, true, {false, "https://a.test/n"}}}},
        {"new window of script loads nothing", {{"javascript:alert(1)", false, false, false, {false, {}}}}},
        {"new window of script in capitals loads nothing",
         {{"JavaScript:alert(1)", false, false, true, {false, {}}}}},
        {"new window of a data document loads nothing",
         {{"data:text/html,<title>x</title>", false, false, false, {false, {}}}}},
        {"new window of a local file loads nothing",
         {{"file:///etc/passwd", false, false, false, {false, {}}}}},
        {"new window of a blank page loads nothing", {{"about:blank", false, false, false, {false, {}}}}},
        {"new window of a blob loads nothing",
         {{"blob:http://a.test/0b6a6e6c-0a3c-4f59-9d43-0d7c7c8e6b1a", false, false, false, {false, {}}}}},
        {"new window of an address that does not parse loads nothing",
         {{"http://a b/", false, false, false, {false, {}}}}},
        {"a frame's script navigation in place is the engine's to decide",
         {{"javascript:void(0)", true, false, false, {true, {}}}}},
        {"no address allowed", {{std::nullopt, true, false, true, {true, {}}}}},
        {"https redirecting back to the upgraded http is cancelled",
         {{"http://a.test/", true, false, true, {false, "https://a.test/"}},
          {"https://a.test/", true, false, true, {true, {}}},
          {"http://a.test/", true, true, true, {false, {}}},
          // A fresh navigation by the user is upgraded again.
          {"http://a.test/", true, false, true, {false, "https://a.test/"}}}},
        {"a redirect to another http address is upgraded",
         {{"http://a.test/", true, false, true, {false, "https://a.test/"}},
          {"https://a.test/", true, false, true, {true, {}}},
          {"http://b.test/", true, true, true, {false, "https://b.test/"}},
          {"https://b.test/", true, false, true, {true, {}}},
          {"http://a.test/", true, true, true, {false, {}}}}},
    };
    // An https address that redirects to its http form with a new token each time.
    std::vector<Step> everNew;
    for (std::size_t token = 1; token <= NavigationActionPolicy::maxUpgradesPerChain + 1; ++token) {
        std::string insecure = "http://a.test/session?token=" + std::to_string(token);
        std::string secure = "https://a.test/session?token=" + std::to_string(token);
        bool last = token > NavigationActionPolicy::maxUpgradesPerChain;
        everNew.push_back(
            {insecure, true, token > 1, true,
             last ? NavigationActionDecision{false, {}} : NavigationActionDecision{false, secure}});
        if (!last)
            everNew.push_back({secure, true, false, true, {true, {}}});
    }
    everNew.push_back({"http://a.test/session?token=1",
                       true,
                       false,
                       true,
                       {false, "https://a.test/session?token=1"}}); // the user's next try starts afresh
    cases.emplace_back("upgrades of one chain end at the redirect limit", everNew);
    for (const auto& [name, steps] : cases) {
        NavigationActionPolicy policy;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            auto decided = policy.decide(
                {step.address, step.hasTargetFrame, step.isRedirect, step.httpsOnly, step.method});
            EXPECT_EQ(decided, step.expected) << name << ", step " << i;
        }
    }
}

class PolicyTest : public WebViewFixture {};

TEST_F(PolicyTest, HttpsOnlyLoadsTheSecureAddressInstead) {
    server.page("/page", "<title>plain</title>");
    settings.setHttpsOnlyMode(true);
    auto tab = makeTab(std::nullopt);
    auto view = open(makeSpace(), tab);
    std::vector<std::string> seen;
    g_signal_connect(view->webView(), "notify::uri", G_CALLBACK(+[](GObject* o, GParamSpec*, gpointer data) {
                         if (const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(o)))
                             static_cast<std::vector<std::string>*>(data)->push_back(uri);
                     }),
                     &seen);
    // Nothing listens on the standard https port of the loopback address, so the secure load
    // fails at once instead of talking TLS to a plain server.
    tab->load(*Url::parse("http://127.0.0.1/page?q=1"));
    EXPECT_TRUE(runUntil([&] {
        return std::find(seen.begin(), seen.end(), "https://127.0.0.1/page?q=1") != seen.end() &&
               !webkit_web_view_is_loading(view->webView());
    })) << testing::PrintToString(seen);
    g_signal_handlers_disconnect_by_data(view->webView(), &seen);

    settings.setHttpsOnlyMode(false);
    tab->load(*Url::parse(server.url("/page")));
    EXPECT_TRUE(waitForUri(view->webView(), server.url("/page")));
    EXPECT_EQ(server.hits("/page"), 1);
}

TEST_F(PolicyTest, HttpsOnlyBlocksAFormPostToHttp) {
    server.page("/form", "<title>form</title><form method='post' action='/submit'>"
                         "<input name='q' value='secret'><button id='go'>Send</button></form>");
    server.page("/submit", "<title>sent</title>");
    auto tab = makeTab(server.url("/form"));
    auto view = openLoaded(makeSpace(), tab);
    settings.setHttpsOnlyMode(true);
    // Sees every navigation decision before the tab's own handler takes it.
    struct Seen {
        WebKitWebView* view;
        std::vector<std::string> methods;
    } seen{view->webView(), {}};
    guint signal = g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW);
    gulong hook = g_signal_add_emission_hook(
        signal, 0,
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            auto* seen = static_cast<Seen*>(data);
            if (g_value_get_object(&values[0]) != seen->view ||
                g_value_get_enum(&values[2]) != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
                return TRUE;
            auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&values[1]));
            WebKitURIRequest* request = webkit_navigation_action_get_request(
                webkit_navigation_policy_decision_get_navigation_action(decision));
            const char* method = webkit_uri_request_get_http_method(request);
            seen->methods.push_back(std::string(method ? method : "") + " " +
                                    webkit_uri_request_get_uri(request));
            return TRUE;
        },
        &seen, nullptr);
    evaluate(view->webView(), "document.getElementById('go').click(); 1");
    bool decided = runUntil([&] { return !seen.methods.empty(); });
    drainMainLoop();
    g_signal_remove_emission_hook(signal, hook);
    ASSERT_TRUE(decided);
    EXPECT_EQ(seen.methods.front(), "POST " + server.url("/submit"));
    // Nothing was sent, in the clear or as a secure GET without the form's data, and the page stays.
    EXPECT_EQ(server.hits("/submit"), 0);
    EXPECT_EQ(std::string(webkit_web_view_get_uri(view->webView())), server.url("/form"));
    EXPECT_FALSE(webkit_web_view_is_loading(view->webView()));
    EXPECT_EQ(evaluate(view->webView(), "document.title"), "form");
}

TEST_F(PolicyTest, LinkToANewWindowLoadsInTheSameTab) {
    server.page("/", "<a id='l' target='_blank' href='/other'>open</a>");
    server.page("/other", "<title>Other</title>");
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(makeSpace(), tab);
    evaluate(view->webView(), "document.getElementById('l').click(); 1");
    EXPECT_TRUE(waitForUri(view->webView(), server.url("/other")));
    EXPECT_TRUE(runUntil([&] { return tab->title() == "Other"; }));
    drainMainLoop();
    EXPECT_FALSE(tab->pendingPopup());
}

TEST_F(PolicyTest, ANewWindowOfAnyOtherSchemeLoadsNothingInTheTab) {
    // The script, run in the top page, would change its title and open a dialog with its host;
    // the document would replace the page as the browser's own load.
    const std::vector<std::string> addresses = {
        "javascript:document.title='hijacked';alert(document.domain)",
        "data:text/html,<title>hijacked</title>",
    };
    // The link is clicked by the frame of another host (localhost beside the page's 127.0.0.1), or
    // by the page itself.
    const std::string frameHost = "http://localhost:" + std::to_string(server.port());
    server.page("/after", "<title>after</title>");
    for (const std::string& address : addresses) {
        for (bool fromFrame : {true, false}) {
            SCOPED_TRACE(address + (fromFrame ? " from a frame of another host" : " from the page"));
            std::string link = "<a id='l' target='_blank' href=\"" + address +
                               "\">open</a>"
                               "<script>document.getElementById('l').click()</script>";
            server.page("/frame", "<body>" + link + "</body>");
            server.page("/", fromFrame ? "<title>top</title><iframe src='" + frameHost + "/frame'></iframe>"
                                       : "<title>top</title><body>" + link + "</body>");
            dialogs.asked.clear();
            struct Seen {
                WebKitWebView* view = nullptr;
                std::vector<std::string> newWindows;
                std::vector<std::string> addresses;
            } seen;
            auto tab = makeTab(std::nullopt);
            auto view = open(makeSpace(), tab);
            seen.view = view->webView();
            SignalConnection uris(view->webView(), "notify::uri",
                                  G_CALLBACK(+[](WebKitWebView* view, GParamSpec*, gpointer data) {
                                      if (const char* uri = webkit_web_view_get_uri(view))
                                          static_cast<Seen*>(data)->addresses.push_back(uri);
                                  }),
                                  &seen);
            guint signal = g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW);
            gulong hook = g_signal_add_emission_hook(
                signal, 0,
                +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
                    auto* seen = static_cast<Seen*>(data);
                    if (g_value_get_object(&values[0]) != seen->view ||
                        g_value_get_enum(&values[2]) != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
                        return TRUE;
                    auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&values[1]));
                    seen->newWindows.push_back(
                        webkit_uri_request_get_uri(webkit_navigation_action_get_request(
                            webkit_navigation_policy_decision_get_navigation_action(decision))));
                    return TRUE;
                },
                &seen, nullptr);
            tab->load(*Url::parse(server.url("/")));
            bool asked = runUntil([&] { return !seen.newWindows.empty(); });
            g_signal_remove_emission_hook(signal, hook);
            ASSERT_TRUE(asked);
            EXPECT_EQ(seen.newWindows.front().substr(0, 5), address.substr(0, 5));
            // The page has been through whatever the tab was told to load before this answer.
            EXPECT_EQ(evaluate(view->webView(), "document.title"), "top");
            // A page loaded after it shows the tab has been through its reports.
            tab->load(*Url::parse(server.url("/after")));
            ASSERT_TRUE(waitForUri(view->webView(), server.url("/after")));
            drainMainLoop();
            EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().message;
            for (const auto& shown : seen.addresses)
                EXPECT_EQ(shown.substr(0, 4), "http") << shown;
            // The title follows the address on a later report.
            EXPECT_TRUE(runUntil([&] { return tab->title() == "after"; })) << tab->title();
            EXPECT_FALSE(tab->pendingPopup());
        }
    }
}

TEST_F(PolicyTest, WindowOpenBecomesAPopupRequestOnTheTab) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {server.url("/popup?x=1"), "127.0.0.1"},
        {"about:blank", "about:blank"},
    };
    server.page("/", "<title>opener</title>");
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(makeSpace(), tab);
    for (const auto& [address, host] : cases) {
        evaluate(view->webView(), "String(window.open('" + address + "'))");
        ASSERT_TRUE(
            runUntil([&] { return tab->pendingPopup() && tab->pendingPopup()->url.string() == address; }));
        EXPECT_EQ(tab->pendingPopup()->host, host);
    }
    EXPECT_EQ(server.hits("/popup"), 0);
}

TEST_F(PolicyTest, ALoadThatCommitsNoPageIsNotTakenForTheLoadedAddress) {
    int requests = 0;
    server.route("/doc", [&](SoupServerMessage*) {
        // Asked again, the address answers with an attachment: that load commits no page.
        if (++requests == 1)
            return LoopbackServer::Response{200, "text/html", "<title>doc</title>", {}};
        return LoopbackServer::Response{200, "text/plain", "data", {{"Content-Disposition", "attachment"}}};
    });
    auto tab = makeTab(server.url("/doc"));
    auto view = openLoaded(makeSpace(), tab);
    tab->load(*Url::parse(server.url("/doc")));
    ASSERT_TRUE(runUntil([&] { return savePanel.requests.size() == 1; }));
    ASSERT_TRUE(waitIdle(view->webView()));
    // The earlier page shows the same address, idle, yet no page of this load has come.
    EXPECT_EQ(std::string(webkit_web_view_get_uri(view->webView())), server.url("/doc"));
    EXPECT_FALSE(waitForUri(view->webView(), server.url("/doc"), 0.5));
    savePanel.requests[0].answer(std::nullopt);
}

TEST_F(PolicyTest, AttachmentIsHandedToTheDownloads) {
    server.route("/file.bin", [](SoupServerMessage*) {
        return LoopbackServer::Response{
            200, "text/plain", "data", {{"Content-Disposition", "ATTACHMENT; filename=f.bin"}}};
    });
    server.page("/", "<title>start</title>");
    Profile space = makeSpace();
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(space, tab);
    tab->load(*Url::parse(server.url("/file.bin")));
    ASSERT_TRUE(runUntil([&] { return savePanel.requests.size() == 1; }));
    EXPECT_EQ(savePanel.requests[0].suggestedName, "f.bin");
    savePanel.requests[0].answer(home.root() + "/f.bin");
    ASSERT_TRUE(runUntil([&] { return downloadList.downloads().size() == 1; }));
    EXPECT_EQ(downloadList.downloads()[0]->sourceURL().string(), server.url("/file.bin"));
    EXPECT_TRUE(downloadList.showPanel());
    EXPECT_TRUE(waitIdle(view->webView()));
    EXPECT_EQ(std::string(webkit_web_view_get_uri(view->webView())), server.url("/"));
}
} // namespace
