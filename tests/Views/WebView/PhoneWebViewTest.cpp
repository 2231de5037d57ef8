#include "Views/WebView/PhoneWebView.h"
#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/UserAgents.h"
#include "Views/WebView/WebViewFixture.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {
class PhoneWebViewTest : public WebViewFixture {
protected:
    PhoneWebViewTest() { useFarm({}); }
    ~PhoneWebViewTest() override {
        while (auto* child = shelf->get_first_child())
            shelf->remove(*child);
    }

    void useFarm(const std::vector<MivoExtension>& records) {
        home.preferences().setData(FarmExtensionManager::storageKey, *ExtensionCoding::encodeList(records));
        farm.emplace(home.preferences());
    }
    std::shared_ptr<PhoneSlot> phoneAt(const std::string& address) {
        auto phone = std::make_shared<PhoneSlot>(*farm, address);
        return phone;
    }
    // The phone's web view, shown as its frame shows it.
    PhoneWebView& show(const std::shared_ptr<PhoneSlot>& phone, bool persistSessions = false) {
        auto* view = Gtk::make_managed<PhoneWebView>(phone, *farm, display, persistSessions);
        shelf->append(*view);
        return *view;
    }
    static bool waitTitle(PhoneSlot& phone, const std::string& title) {
        bool came = runUntil([&] { return !phone.isLoading() && phone.title() == title; });
        EXPECT_TRUE(came) << "loading " << phone.isLoading() << ", title " << phone.title() << ", at "
                          << phone.urlText();
        return came;
    }
    static std::string page(const std::string& title, const std::string& body = "") {
        return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
    }

    std::optional<FarmExtensionManager> farm;
    // A 310-point shell's screen.
    PhoneWebView::Display display{296, 310.0 * 844 / 390 - 14, 296.0 / 390};
};
} // namespace

TEST_F(PhoneWebViewTest, ThePhoneFollowsLoadsFailuresAndHistory) {
    server.page("/a", page("A"));
    server.page("/b", page("B", "<p id=b>b</p>"));
    auto phone = phoneAt(server.url("/a"));
    bool sawLoading = false;
    phone->changed.connect([&] { sawLoading = sawLoading || phone->isLoading(); });
    auto& view = show(phone);
    ASSERT_TRUE(waitTitle(*phone, "A"));
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(phone->urlText(), server.url("/a"));

    phone->setUrlText(server.url("/b"));
    phone->load();
    ASSERT_TRUE(waitTitle(*phone, "B"));

    // A refused address: no error page, and the title and the typed text stay.
    std::string refused = refusedAddress();
    phone->setUrlText(refused);
    {
        LoadEndWatch ended(view.webView());
        phone->load();
        ASSERT_TRUE(ended.waitEnded());
    }
    drainMainLoop();
    EXPECT_FALSE(phone->isLoading());
    EXPECT_EQ(phone->title(), "B");
    EXPECT_EQ(phone->urlText(), refused);
    EXPECT_EQ(evaluate(view.webView(), "String(!!document.getElementById('b'))"), "true");

    phone->goBack();
    ASSERT_TRUE(waitTitle(*phone, "A"));
    EXPECT_EQ(phone->urlText(), server.url("/a"));
    phone->goForward();
    ASSERT_TRUE(waitTitle(*phone, "B"));
    EXPECT_EQ(phone->urlText(), server.url("/b"));
}

// Whatever refuses the load (nothing listening, or a port the engine never connects to), the
// phone keeps its title and the text it was given, and no error page shows, on a web view that has
// shown nothing yet as on one that shows a page.
TEST_F(PhoneWebViewTest, ARefusedLoadOfAnyKindKeepsTheTitleAndTheText) {
    server.page("/b", page("B", "<p id=b>b</p>"));
    struct Case {
        const char* name;
        std::string address;
        // The engine shows its empty page in place of the one shown when it refuses a port.
        bool pageStays;
    };
    // 9 is among the ports the engine restricts.
    const std::vector<Case> refusals = {{"nothing listens", refusedAddress(), true},
                                        {"a restricted port", "http://127.0.0.1:9/restricted", false}};
    for (const auto& refusal : refusals) {
        for (bool pageFirst : {false, true}) {
            std::string name = std::string(refusal.name) + (pageFirst ? ", after a page" : ", first load");
            auto phone = phoneAt(pageFirst ? server.url("/b") : refusal.address);
            auto* view = Gtk::make_managed<PhoneWebView>(phone, *farm, display, false);
            std::optional<LoadEndWatch> ended;
            if (!pageFirst)
                ended.emplace(view->webView());
            shelf->append(*view);
            if (pageFirst) {
                ASSERT_TRUE(waitTitle(*phone, "B")) << name;
                phone->setUrlText(refusal.address);
                ended.emplace(view->webView());
                phone->load();
            }
            ASSERT_TRUE(ended->waitEnded()) << name;
            drainMainLoop();
            EXPECT_FALSE(phone->isLoading()) << name;
            EXPECT_EQ(phone->title(), pageFirst ? "B" : "New Phone") << name;
            EXPECT_EQ(phone->urlText(), refusal.address) << name;
            if (pageFirst && refusal.pageStays) {
                EXPECT_EQ(evaluate(view->webView(), "String(!!document.getElementById('b'))"), "true")
                    << name;
            }
            ended.reset();
            shelf->remove(*view);
            drainMainLoop();
        }
    }
}

TEST_F(PhoneWebViewTest, APageIsLaidOutAtPhoneWidthAndHearsThePhonesUserAgent) {
    std::string agent;
    server.route("/", [&](SoupServerMessage* message) {
        const char* value =
            soup_message_headers_get_one(soup_server_message_get_request_headers(message), "User-Agent");
        agent = value ? value : "";
        return LoopbackServer::Response{200, "text/html", page("phone"), {}};
    });
    auto phone = phoneAt(server.url("/"));
    auto& view = show(phone);
    ASSERT_TRUE(waitTitle(*phone, "phone"));
    ASSERT_TRUE(runUntil([&] { return view.get_height() > 0; }));

    EXPECT_EQ(agent, kPhoneUserAgent);
    EXPECT_EQ(agent.size(), 135u);
    EXPECT_EQ(evaluate(view.webView(), "navigator.userAgent"), kPhoneUserAgent);
    EXPECT_EQ(evaluate(view.webView(), "String(window.innerWidth)"), "390");
    // The screen's height in the page's points: the widget's height over the zoom.
    double expected = view.get_height() / display.zoom;
    double height = std::stod(evaluate(view.webView(), "String(window.innerHeight)"));
    EXPECT_LE(std::abs(height - expected), 1.0) << height << " for " << expected;
    EXPECT_NEAR(expected, 865.5, 1.5);
    EXPECT_EQ(std::lround(webkit_web_view_get_zoom_level(view.webView()) * 1000), 759);

    // Changes below a point or a thousandth leave the web view as it is; larger ones reach it.
    view.setDisplay({display.width + 0.5, display.height - 0.9, display.zoom + 0.0009});
    EXPECT_EQ(view.display().width, display.width);
    EXPECT_EQ(webkit_web_view_get_zoom_level(view.webView()), display.zoom);
    view.setDisplay({200, 400, 0.5});
    EXPECT_EQ(webkit_web_view_get_zoom_level(view.webView()), 0.5);
    ASSERT_TRUE(runUntil([&] { return view.get_width() == 200 && view.get_height() == 400; }));
    EXPECT_EQ(evaluate(view.webView(), "String(window.innerWidth)"), "400");
}

TEST_F(PhoneWebViewTest, OnlyTheExtensionsAPhoneHasNotSwitchedOffRunInIt) {
    useFarm({markingExtension("a"), markingExtension("b"), markingExtension("off", false)});
    server.page("/", page("p"));
    auto marks = [&](PhoneWebView& view) {
        return evaluate(view.webView(), "Object.keys(document.documentElement.dataset).sort().join()");
    };

    auto phone = phoneAt(server.url("/"));
    phone->setExtensionEnabled("a", true);
    phone->setExtensionEnabled("off", true);
    auto& view = show(phone);
    ASSERT_TRUE(waitTitle(*phone, "p"));
    EXPECT_EQ(marks(view), "a");

    // Switching one on puts the scripts in again and reloads the page once.
    int hits = server.hits("/");
    phone->setExtensionEnabled("b", true);
    phone->applyExtensions();
    ASSERT_TRUE(runUntil([&] { return server.hits("/") == hits + 1; }));
    ASSERT_TRUE(waitIdle(view.webView()));
    EXPECT_EQ(marks(view), "a,b");

    phone->setExtensionEnabled("a", false);
    phone->applyExtensions();
    ASSERT_TRUE(runUntil([&] { return server.hits("/") == hits + 2; }));
    ASSERT_TRUE(waitIdle(view.webView()));
    EXPECT_EQ(marks(view), "b");

    // Another phone has all three off.
    auto other = phoneAt(server.url("/"));
    auto& otherView = show(other);
    ASSERT_TRUE(waitTitle(*other, "p"));
    EXPECT_EQ(marks(otherView), "");
}

TEST_F(PhoneWebViewTest, SavedSessionsShareCookiesAndUnsavedOnesKeepThemApart) {
    server.page("/", page("p"));
    for (bool persist : {false, true}) {
        std::string cookie =
            std::string("phone") + (persist ? "Saved" : "Apart") + "=" + Uuid::random().string();
        auto first = phoneAt(server.url("/"));
        auto second = phoneAt(server.url("/"));
        auto& firstView = show(first, persist);
        auto& secondView = show(second, persist);
        ASSERT_TRUE(waitTitle(*first, "p"));
        ASSERT_TRUE(waitTitle(*second, "p"));
        EXPECT_EQ(firstView.persistsSessions(), persist);
        evaluate(firstView.webView(), "document.cookie = '" + cookie + "'; ''");
        EXPECT_EQ(evaluate(secondView.webView(), "String(document.cookie.includes('" + cookie + "'))"),
                  persist ? "true" : "false")
            << persist;
        // Shared sessions are the engine's default one, which no space's web view uses.
        WebKitNetworkSession* session = webkit_web_view_get_network_session(firstView.webView());
        EXPECT_EQ(session == webkit_network_session_get_default(), persist);
        EXPECT_EQ(webkit_network_session_is_ephemeral(session), !persist);
        if (persist) {
            // Saved for the next start too: the default session keeps its cookies in a file.
            const char* folder = webkit_website_data_manager_get_base_data_directory(
                webkit_network_session_get_website_data_manager(session));
            ASSERT_TRUE(folder);
            std::string file = std::string(folder) + "/cookies.sqlite";
            EXPECT_TRUE(runUntil([&] { return g_file_test(file.c_str(), G_FILE_TEST_EXISTS); })) << file;
        }
    }
    auto tab = makeTab(server.url("/"));
    auto spaceView = openLoaded(makeSpace(true), tab);
    EXPECT_NE(webkit_web_view_get_network_session(spaceView->webView()),
              webkit_network_session_get_default());
    auto privateView = openLoaded(makeSpace(false), makeTab(server.url("/")));
    EXPECT_NE(webkit_web_view_get_network_session(privateView->webView()),
              webkit_network_session_get_default());
}

TEST_F(PhoneWebViewTest, ANewWebViewLoadsTheAddressTextByTheTypedRule) {
    // Left by a broadcast while the phone was hidden: the new web view asks for what a typed
    // text would, not for the raw text.
    auto phone = phoneAt("  127.0.0.1:1/hidden ");
    std::vector<std::string> asked;
    auto* view = Gtk::make_managed<PhoneWebView>(phone, *farm, display, false);
    SignalConnection policy(
        view->webView(), "decide-policy",
        G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                       gpointer data) {
            if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
                auto* action = webkit_navigation_policy_decision_get_navigation_action(
                    WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                static_cast<std::vector<std::string>*>(data)->push_back(
                    webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
            }
            return FALSE;
        }),
        &asked);
    shelf->append(*view);
    ASSERT_TRUE(runUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked.front(), "https://127.0.0.1:1/hidden");
    EXPECT_EQ(phone->urlText(), "  127.0.0.1:1/hidden ");
}

TEST_F(PhoneWebViewTest, DialogsAreAnsweredUnseenAndFilesAreNotDownloaded) {
    server.page("/",
                page("start", "<script>var c = confirm('sure?'); var p = prompt('name', 'x'); alert('hi');"
                              "document.title = String(c) + ',' + String(p);</script>"));
    server.page("/file.bin", "binary", "application/octet-stream");
    auto phone = phoneAt(server.url("/"));
    auto& view = show(phone);
    ASSERT_TRUE(waitTitle(*phone, "false,null"));
    EXPECT_TRUE(dialogs.asked.empty());

    int downloads = 0;
    SignalConnection started(webkit_web_view_get_network_session(view.webView()), "download-started",
                             G_CALLBACK(+[](WebKitNetworkSession*, WebKitDownload*, gpointer data) {
                                 ++*static_cast<int*>(data);
                             }),
                             &downloads);
    phone->setUrlText(server.url("/file.bin"));
    {
        LoadEndWatch ended(view.webView());
        phone->load();
        ASSERT_TRUE(ended.waitEnded());
    }
    drainMainLoop();
    EXPECT_EQ(server.hits("/file.bin"), 1);
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(phone->title(), "false,null");
    EXPECT_EQ(evaluate(view.webView(), "document.title"), "false,null");
}

TEST_F(PhoneWebViewTest, AReportArrivingAfterTheWebViewWentChangesNothing) {
    server.page("/", page("late"));
    auto phone = phoneAt(server.url("/"));
    auto* view = Gtk::make_managed<PhoneWebView>(phone, *farm, display, false);
    shelf->append(*view);
    // Taken down in the turn the page finishes, after its own handler has asked for its report.
    struct Gone {
        Gtk::Box* shelf;
        PhoneWebView* view;
        bool done = false;
    } gone{shelf, view};
    SignalConnection finished(view->webView(), "load-changed",
                              G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                                  auto* g = static_cast<Gone*>(data);
                                  if (event != WEBKIT_LOAD_FINISHED || g->done)
                                      return;
                                  g->done = true;
                                  g->shelf->remove(*g->view);
                              }),
                              &gone);
    ASSERT_TRUE(runUntil([&] { return gone.done; }));
    drainMainLoop();
    EXPECT_EQ(phone->title(), "New Phone");
    EXPECT_FALSE(phone->webView());
}
