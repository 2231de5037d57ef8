#include "Models/ContentBlocker/AdBlockManager.h"
#include "Views/WebView/TestWebView.h"
#include "Platform/Url.h"
#include "support/LoopbackServer.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {
class FakeClock final : public Clock {
public:
    Date now() const override { return time; }
    Date time = 800'000'000;
};

const char* const kListPath = "/Lists/ads.txt";
const char* const kHosts = "# test list\r\n"
                           "0.0.0.0 tracker.test # ads\r\n"
                           "0.0.0.0 t.co\r\n"
                           "0.0.0.0 .*\r\n"
                           "0.0.0.0 odd(name.test\r\n"
                           "0.0.0.0 b\xC3\xBC"
                           "cher.test\r\n"
                           "127.0.0.1 loopback.test\r\n";

using Identifiers = std::vector<std::string>;

Identifiers sorted(Identifiers list) {
    std::sort(list.begin(), list.end());
    return list;
}

const Identifiers kBoth = sorted({AdBlockManager::curatedIdentifier, AdBlockManager::blocklistIdentifier});
const Identifiers kCuratedOnly = {AdBlockManager::curatedIdentifier};

class AdBlockManagerTest : public testing::Test {
protected:
    AdBlockManagerTest() { server.page(kListPath, kHosts, "text/plain"); }

    std::unique_ptr<AdBlockManager> start(const std::string& url) {
        auto manager = std::make_unique<AdBlockManager>(home.preferences(), home.dirs(), clock, url);
        EXPECT_TRUE(runUntil([&] { return !manager->isBusy(); }, 60));
        return manager;
    }
    std::unique_ptr<AdBlockManager> start() { return start(server.url(kListPath)); }
    std::string cachePath() const { return home.dirs().cacheDir() + "/MivoAdsCache.txt"; }
    void storeCache(const std::string& text, double age) {
        TempHome::writeFile(cachePath(), text);
        home.preferences().setDate(AdBlockManager::blocklistDate, clock.time - age);
    }

    TempHome home;
    FakeClock clock;
    LoopbackServer server;
};
} // namespace

TEST_F(AdBlockManagerTest, DownloadIsCachedDatedAndCompiled) {
    auto manager = start();
    EXPECT_EQ(server.hits(kListPath), 1);
    EXPECT_EQ(TempHome::readFile(cachePath()), kHosts);
    EXPECT_EQ(home.preferences().date(AdBlockManager::blocklistDate), clock.time);
    EXPECT_EQ(sorted(manager->compiledIdentifiers()), kBoth);
    EXPECT_TRUE(manager->isEnabled());
    EXPECT_EQ(home.preferences().boolean(AdBlockManager::enabledKey), true);
}

TEST_F(AdBlockManagerTest, FailedDownloadKeepsCacheAndDate) {
    server.route("/missing", [](SoupServerMessage*) {
        return LoopbackServer::Response{404, "text/plain", kHosts, {}};
    });
    server.route("/binary", [](SoupServerMessage*) {
        return LoopbackServer::Response{200, "text/plain", "0.0.0.0 a\xff", {}};
    });
    // A captive portal answers every address with its own page.
    server.page("/portal", "<html><body>Sign in to the network</body></html>");
    std::string downAddress;
    {
        LoopbackServer down;
        downAddress = down.url(kListPath);
    }
    for (const std::string& url :
         {server.url("/missing"), server.url("/binary"), server.url("/portal"), downAddress}) {
        storeCache("0.0.0.0 old.test\n", 2 * 86'400);
        auto manager = start(url);
        EXPECT_EQ(TempHome::readFile(cachePath()), "0.0.0.0 old.test\n") << url;
        EXPECT_EQ(home.preferences().date(AdBlockManager::blocklistDate), clock.time - 2 * 86'400) << url;
        EXPECT_EQ(manager->compiledIdentifiers(), kCuratedOnly) << url;
    }
    EXPECT_EQ(server.hits("/missing"), 1);
    EXPECT_EQ(server.hits("/binary"), 1);
    EXPECT_EQ(server.hits("/portal"), 1);

    // A cache without a domain line is no list worth keeping: such a body still replaces it.
    storeCache("# nothing\n", 2 * 86'400);
    auto manager = start(server.url("/portal"));
    EXPECT_EQ(TempHome::readFile(cachePath()), "<html><body>Sign in to the network</body></html>");
    EXPECT_EQ(home.preferences().date(AdBlockManager::blocklistDate), clock.time);
    // The engine refuses an empty rule list.
    EXPECT_EQ(manager->compiledIdentifiers(), kCuratedOnly);
}

TEST_F(AdBlockManagerTest, CacheIsUsedForADay) {
    struct Case {
        const char* name;
        double age;
        std::string cache;
        bool downloads;
    };
    const Case cases[] = {
        {"a second short of a day", 86'399, "0.0.0.0 cached.test\n", false},
        {"a day old", 86'400, "0.0.0.0 cached.test\n", true},
        {"a day ahead", -86'400, "0.0.0.0 cached.test\n", false},
        {"more than a day ahead", -86'401, "0.0.0.0 cached.test\n", true},
        {"cache not UTF-8", 10, "0.0.0.0 cached.test\xc3\x28\n", true},
    };
    int downloads = 0;
    for (const auto& c : cases) {
        storeCache(c.cache, c.age);
        auto manager = start();
        downloads += c.downloads ? 1 : 0;
        EXPECT_EQ(server.hits(kListPath), downloads) << c.name;
        EXPECT_EQ(sorted(manager->compiledIdentifiers()), kBoth) << c.name;
    }
    std::filesystem::remove(cachePath());
    home.preferences().setDate(AdBlockManager::blocklistDate, clock.time - 10);
    auto manager = start();
    EXPECT_EQ(server.hits(kListPath), downloads + 1) << "missing cache";
}

TEST_F(AdBlockManagerTest, AddressThatDoesNotParseMeansNoDomainList) {
    auto manager = start("not a url");
    EXPECT_EQ(manager->compiledIdentifiers(), kCuratedOnly);
}

TEST_F(AdBlockManagerTest, SwitchOnDuringStartUpCompilesEachListOnce) {
    home.preferences().setBoolean(AdBlockManager::enabledKey, false);
    AdBlockManager manager(home.preferences(), home.dirs(), clock, server.url(kListPath));
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_EQ(manager.fingerprint(), "blocker:off");
    manager.setIsEnabled(true);
    ASSERT_TRUE(runUntil([&] { return !manager.isBusy(); }, 60));
    EXPECT_EQ(sorted(manager.compiledIdentifiers()), kBoth);
    EXPECT_EQ(server.hits(kListPath), 1);
    EXPECT_EQ(home.preferences().boolean(AdBlockManager::enabledKey), true);

    // With lists present, switching again compiles nothing.
    manager.setIsEnabled(false);
    manager.setIsEnabled(true);
    EXPECT_FALSE(manager.isBusy());
}

TEST_F(AdBlockManagerTest, BlocksListedHostsInARealPage) {
    // Each address is answered by the loopback server acting as the page's proxy; the paths
    // tell the loads apart.
    const std::vector<std::string> blocked = {
        "http://doubleclick.net/ad.png",   "http://tracker.test/t.png", "http://odd(name.test/o.png",
        "http://xn--bcher-kva.test/b.png", "http://t.co/tco.png",       "http://x.t.co/sub.png",
        "http://T.Co:8080/port.png",       "http://a.b.t.co/deep.png",
    };
    const std::vector<std::string> allowed = {
        "http://ok.test/ok.png",
        "http://trackerXtest/x.png",
        "http://loopback.test/l.png",
        "http://microsoft.com/ms.png",
        "http://example.com/query.png?q=t.co",
        "http://example.com/t.co/path.png",
        "http://t.com/tcom.png",
        "http://xt.co/xt.png",
        "http://t.co.example/suffix.png",
    };
    auto pathOf = [](const std::string& address) { return Url::parse(address)->path(); };
    std::string html = "<html><body>";
    for (const auto& list : {blocked, allowed})
        for (const auto& address : list) {
            html += "<img src='" + address + "'>";
            server.page(pathOf(address), "png", "image/png");
        }
    server.page("/", html + "</body></html>");

    auto manager = start();
    ASSERT_EQ(sorted(manager->compiledIdentifiers()), kBoth);
    auto onPrint = manager->fingerprint();

    TestWebView shielded;
    shielded.useProxy(server.url("/"));
    manager->apply(shielded.contentManager());
    ASSERT_TRUE(shielded.load(server.url("/")));
    for (const auto& address : blocked)
        EXPECT_EQ(server.hits(pathOf(address)), 0) << address;
    for (const auto& address : allowed)
        EXPECT_EQ(server.hits(pathOf(address)), 1) << address;

    manager->setIsEnabled(false);
    EXPECT_NE(manager->fingerprint(), onPrint);
    TestWebView open;
    open.useProxy(server.url("/"));
    manager->apply(open.contentManager());
    ASSERT_TRUE(open.load(server.url("/")));
    for (const auto& address : blocked)
        EXPECT_EQ(server.hits(pathOf(address)), 1) << address;
}
