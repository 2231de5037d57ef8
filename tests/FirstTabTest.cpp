#include "ShownSpaceFixture.h"

#include "Models/ContentBlocker/AdBlockManager.h"
#include "support/FakeKeyring.h"

#include <algorithm>

namespace {
class FirstTabTest : public ShownSpaceFixture, public testing::Test {
protected:
    // A page that notes when it is asked for.
    void notedPage(const std::string& path, const std::string& html) {
        server.route(path, [this, path, html](SoupServerMessage*) {
            asked.push_back(path);
            LoopbackServer::Response response;
            response.body = html;
            return response;
        });
    }
    std::size_t askedAt(const std::string& path) const {
        return static_cast<std::size_t>(std::find(asked.begin(), asked.end(), path) - asked.begin());
    }

    std::vector<std::string> asked;
};

// At start-up the active tab of the first awake space starts loading before the window is built,
// under the content blocker's lists kept from the last start; the window shows that tab in the
// view that loaded it, and no page is asked for twice.
TEST_F(FirstTabTest, TheFirstTabLoadsAheadOfTheWindowOnceUnderTheKeptLists) {
    notedPage("/listed-first", "<title>listed first</title>");
    notedPage("/active", "<title>active</title><script src=\"/doubleclick.net/ad.js\"></script>");
    notedPage("/doubleclick.net/ad.js", "");
    notedPage("/other", "<title>other</title>");
    server.page("/ads.txt", "0.0.0.0 tracker.test\n", "text/plain");
    {
        // The last start compiled the lists and kept them.
        FakeKeyring lastKeyring;
        AppServices last({home.dirs(), lastKeyring, "test-vault-key", server.url("/ads.txt")});
        ASSERT_TRUE(runUntil([&] { return !last.contentBlocker().isBusy(); }, 60));
        ASSERT_EQ(last.contentBlocker().compiledIdentifiers().size(), 2u);
    }
    drainMainLoop();
    Uuid work = storeSpace("Work", {"/listed-first", "/active"});
    spaces.back().activeTabId = spaces.back().savedTabs[1].id;
    Uuid other = storeSpace("Other", {"/other"});
    launch();
    drainMainLoop();

    // The other tabs of its space share its web process and wait for its first page.
    EXPECT_LT(askedAt("/active"), askedAt("/listed-first"));
    for (const char* path : {"/listed-first", "/active", "/other"})
        EXPECT_EQ(server.hits(path), 1) << path;
    EXPECT_EQ(server.hits("/doubleclick.net/ad.js"), 0) << "blocked by a kept list";
    auto tab = canvasOf(work).viewModel()->activeTab();
    EXPECT_EQ(tab->title(), "active");
    WebViewPool& pool = app->services()->webViewPool();
    EXPECT_EQ(pool.idleCount(work), 0u) << "the view made ahead was taken, not dropped";
    EXPECT_EQ(pool.idleCount(other), 0u);
    EXPECT_EQ(app->services()->firstTab().takePrepared(work, *tab), nullptr);
}
} // namespace
