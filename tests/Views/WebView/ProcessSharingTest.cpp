#include "WebViewFixture.h"

#include "support/MainLoop.h"
#include "support/ProcessTree.h"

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

    std::size_t webProcesses() const {
        auto now = descendantsNamed(getpid(), kWebProcessName);
        return std::count_if(now.begin(), now.end(), [&](pid_t pid) { return !earlier.count(pid); });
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
} // namespace
