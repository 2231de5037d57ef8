#include "WebViewFixture.h"

#include "support/MainLoop.h"
#include "support/ProcessTree.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace {
// Counts the web processes the engine runs for this test, leaving out any it ran before.
class ProcessSharingTest : public WebViewFixture {
protected:
    ProcessSharingTest() {
        auto before = descendantsNamed(getpid(), kWebProcessName);
        earlier.insert(before.begin(), before.end());
    }

    std::set<pid_t> ours() const {
        std::set<pid_t> pids;
        for (pid_t pid : descendantsNamed(getpid(), kWebProcessName))
            if (!earlier.count(pid))
                pids.insert(pid);
        return pids;
    }
    std::size_t webProcesses() const { return ours().size(); }

    // The tab's page answers a script, so the process it is in runs scripts.
    static bool answers(BrowserWebView& view, const std::string& title) {
        return evaluateScript(view.webView(), "document.title", 1) == title;
    }

    // Each tab's page has loaded, so each tab's web process runs.
    std::vector<std::unique_ptr<BrowserWebView>> openTabs(const Profile& space, int count) {
        std::vector<std::unique_ptr<BrowserWebView>> views;
        for (int i = 0; i < count; ++i)
            views.push_back(openLoaded(space, makeTab(server.url("/page"))));
        return views;
    }

    std::set<pid_t> earlier;
};

TEST_F(ProcessSharingTest, TabsOfOneSpaceShareAWebProcessAndSpacesNever) {
    server.page("/page", "<title>page</title><p>text</p>");
    Profile first = makeSpace();
    Profile second = makeSpace();

    auto firstTabs = openTabs(first, 1);
    EXPECT_EQ(webProcesses(), 1u);
    auto more = openTabs(first, 2);
    EXPECT_EQ(webProcesses(), 1u);
    // Sharing the process keeps the space's own session.
    GObject* session = profiles.dataStore(first)->networkSession();
    for (const auto& tab : more)
        EXPECT_EQ(G_OBJECT(webkit_web_view_get_network_session(tab->webView())), session);

    auto secondTabs = openTabs(second, 2);
    EXPECT_EQ(webProcesses(), 2u);

    // A closed tab's pooled view goes on in its space's process, and so does a tab made after
    // the space's first view is gone.
    auto closed = more.back()->engineWebView();
    more.pop_back();
    ASSERT_TRUE(runUntil([&] { return closed->showsBlankPage(); }));
    auto reopened = openTabs(first, 1);
    EXPECT_EQ(reopened.front()->engineWebView(), closed);
    closed.reset();
    firstTabs.clear();
    auto later = openTabs(first, 1);
    auto third = openTabs(makeSpace(), 1);
    EXPECT_EQ(webProcesses(), 3u);
}

TEST_F(ProcessSharingTest, TabsOfASpaceWithoutLastingDataShareNothing) {
    server.page("/page", "<title>page</title>");
    Profile space = makeSpace(false);
    auto tabs = openTabs(space, 2);
    EXPECT_EQ(webProcesses(), 2u);
}

// Pages that never let their web process go, and what each holds when its tab closes.
const struct HoldingPage {
    const char* what;
    const char* script;
} holdingPages[] = {
    {"a script that never yields", "for (;;) {}"},
    {"an alert that comes back forever", "for (;;) alert('again');"},
    {"a confirm that comes back forever", "for (;;) confirm('again?');"},
};

TEST_F(ProcessSharingTest, AClosedTabsPageNeverHoldsItsSpace) {
    for (const HoldingPage& holding : holdingPages) {
        SCOPED_TRACE(holding.what);
        // Each case counts only the processes it starts (those of an earlier one may linger).
        for (pid_t pid : descendantsNamed(getpid(), kWebProcessName))
            earlier.insert(pid);
        server.page("/a", "<title>a</title>");
        server.page("/a2", "<title>a2</title>");
        server.page("/b", "<title>b</title>");
        server.page("/hold", std::string("<title>hold</title><script>setTimeout(() => { ") + holding.script +
                                 " }, 100)</script>");
        Profile space = makeSpace();
        auto a = openLoaded(space, makeTab(server.url("/a")));
        a->load(server.url("/a2"), BrowserTab::kLoadTimeoutSeconds);
        ASSERT_TRUE(waitForUri(a->webView(), server.url("/a2")));
        auto b = openLoaded(space, makeTab(server.url("/b")));
        auto held = openLoaded(space, makeTab(server.url("/hold")));
        auto shared = ours();
        ASSERT_EQ(shared.size(), 1u);
        // Once it has begun (a page whose script never yields holds every page of its process).
        dialogs.asked.clear();
        ASSERT_TRUE(runUntil([&] { return !dialogs.asked.empty() || !answers(*a, "a2"); }));
        held.reset();
        // Its process is ended, and the space's other tabs go on in one new process, each with its
        // page and its back list.
        ASSERT_TRUE(runUntil([&] { return answers(*a, "a2") && answers(*b, "b"); }, 20));
        auto now = ours();
        EXPECT_EQ(now.size(), 1u);
        EXPECT_FALSE(now.count(*shared.begin()));
        EXPECT_TRUE(webkit_web_view_can_go_back(a->webView()));
        EXPECT_EQ(a->coordinator().browserTab()->url()->string(), server.url("/a2"));
        // A new tab of the space loads, in the same process.
        auto fresh = openLoaded(space, makeTab(server.url("/b")));
        EXPECT_TRUE(answers(*fresh, "b"));
        EXPECT_EQ(ours(), now);
    }
}

TEST_F(ProcessSharingTest, ATabWhoseProcessEndedReloadsOrLoadsInItsSpacesProcess) {
    server.page("/a", "<title>a</title>");
    server.page("/b", "<title>b</title>");
    // The first request is never answered: that tab shows no page of its own. Later ones are.
    struct FirstHeld {
        std::vector<SoupServerMessage*> held;
        int requests = 0;
    } slow;
    server.rawRoute(
        "/slow",
        [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
            auto* slow = static_cast<FirstHeld*>(data);
            if (slow->requests++ == 0) {
                slow->held.push_back(message);
                soup_server_message_pause(message);
                return;
            }
            static const char page[] = "<title>slow</title>";
            soup_server_message_set_status(message, 200, nullptr);
            soup_server_message_set_response(message, "text/html", SOUP_MEMORY_STATIC, page, sizeof page - 1);
        },
        &slow);
    Profile space = makeSpace();
    auto shown = openLoaded(space, makeTab(server.url("/a")));
    auto other = openLoaded(space, makeTab(server.url("/b")));
    auto neverShown = open(space, makeTab(server.url("/slow")));
    ASSERT_TRUE(runUntil([&] { return !slow.held.empty(); }));
    auto killed = ours();
    ASSERT_EQ(killed.size(), 1u);

    // Killed by hand: the tabs wait for the user.
    ::kill(*killed.begin(), SIGKILL);
    ASSERT_TRUE(runUntil([&] {
        return shown->engineWebView()->processEnded() && neverShown->engineWebView()->processEnded() &&
               other->engineWebView()->processEnded();
    }));
    EXPECT_EQ(webProcesses(), 0u);
    shown->coordinator().browserTab()->reload();
    neverShown->coordinator().browserTab()->reload();
    other->coordinator().browserTab()->load(*Url::parse(server.url("/a")));
    EXPECT_TRUE(runUntil(
        [&] { return answers(*shown, "a") && answers(*neverShown, "slow") && answers(*other, "a"); }, 20));
    EXPECT_EQ(webProcesses(), 1u);
}
} // namespace
