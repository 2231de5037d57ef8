/*
 * Follows the hosts list from the server through the cache file to the lists the engine has
 * compiled. Most tests prepare the cache and its date, start a manager and wait until it is idle;
 * the hit count then tells whether it downloaded, and the compiled identifiers tell which lists
 * are in force. The last two build the manager directly, since they look at it while it is still
 * starting.
 */
#include "Models/ContentBlocker/AdBlockManagerFixture.h"

#include <filesystem>
#include <memory>
#include <optional>

TEST_F(AdBlockManagerTest, DownloadIsCachedDatedAndCompiled) {
    auto manager = start();
    EXPECT_EQ(server.hits(kListPath), 1);
    // The body is cached byte for byte, with its comments and CRLF line ends, and not as the
    // parsed domains.
    EXPECT_EQ(TempHome::readFile(cachePath()), kHosts);
    EXPECT_EQ(home.preferences().date(AdBlockManager::blocklistDate), clock.time);
    EXPECT_EQ(sorted(manager->compiledIdentifiers()), kBoth);
    EXPECT_TRUE(manager->isEnabled());
    EXPECT_EQ(home.preferences().boolean(AdBlockManager::enabledKey), true);
}

TEST_F(AdBlockManagerTest, FailedDownloadKeepsCacheAndDate) {
    // The 404 carries a usable list as its body, so the status alone must cause the refusal.
    server.route("/missing", [](SoupServerMessage*) {
        return LoopbackServer::Response{404, "text/plain", kHosts, {}};
    });
    server.route("/binary", [](SoupServerMessage*) {
        // A 0xff byte cannot occur in UTF-8, so this body is refused in spite of its 200 status
        // and its address prefix.
        return LoopbackServer::Response{200, "text/plain", "0.0.0.0 a\xff", {}};
    });
    // A captive portal answers every address with its own page.
    server.page("/portal", "<html><body>Sign in to the network</body></html>");
    std::string downAddress;
    {
        // The server is gone at the end of this block while its address is kept, which gives a
        // download that cannot connect.
        LoopbackServer down;
        downAddress = down.url(kListPath);
    }
    for (const std::string& url :
         {server.url("/missing"), server.url("/binary"), server.url("/portal"), downAddress}) {
        // Two days is past the one-day limit, so each start has to try a download.
        storeCache("0.0.0.0 old.test\n", 2 * 86'400);
        auto manager = start(url);
        EXPECT_EQ(TempHome::readFile(cachePath()), "0.0.0.0 old.test\n") << url;
        EXPECT_EQ(home.preferences().date(AdBlockManager::blocklistDate), clock.time - 2 * 86'400) << url;
        // The old cache stays on disk but is not compiled on this start, which leaves just the
        // curated list.
        EXPECT_EQ(manager->compiledIdentifiers(), kCuratedOnly) << url;
    }
    EXPECT_EQ(server.hits("/missing"), 1);
    EXPECT_EQ(server.hits("/binary"), 1);
    EXPECT_EQ(server.hits("/portal"), 1);

    // A cache without a domain line is no list worth keeping: such a body still replaces it.
    storeCache("# nothing\n", 2 * 86'400);
    auto manager = start(server.url("/portal"));
    EXPECT_EQ(TempHome::readFile(cachePath()), "<html><body>Sign in to the network</body></html>");
    // The date moves to the present along with the replaced cache, unlike in the rounds above.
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
    // The cache is used when its age is from -86,400 up to but not including 86,400 seconds.
    // Exactly a day old therefore downloads, while exactly a day ahead does not. Text that is not
    // UTF-8 downloads even at ten seconds old.
    const Case cases[] = {
        {"a second short of a day", 86'399, "0.0.0.0 cached.test\n", false},
        {"a day old", 86'400, "0.0.0.0 cached.test\n", true},
        {"a day ahead", -86'400, "0.0.0.0 cached.test\n", false},
        {"more than a day ahead", -86'401, "0.0.0.0 cached.test\n", true},
        {"cache not UTF-8", 10, "0.0.0.0 cached.test\xc3\x28\n", true},
    };
    int downloads = 0;
    for (const auto& c : cases) {
        // Stored anew for each row, because a download in the row before has replaced both the
        // text and the date.
        storeCache(c.cache, c.age);
        auto manager = start();
        // The server's counter runs on across the rows, so the expected value is a running total.
        downloads += c.downloads ? 1 : 0;
        EXPECT_EQ(server.hits(kListPath), downloads) << c.name;
        EXPECT_EQ(sorted(manager->compiledIdentifiers()), kBoth) << c.name;
    }
    std::filesystem::remove(cachePath());
    // The date is just ten seconds old, so a download can come only from the missing file.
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
    AdBlockManager manager(home.preferences(), home.dirs(), clock, server.url(kListPath), compiler);
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_EQ(manager.fingerprint(), "blocker:off");
    // Switched on before the main loop has turned, while the start-up work is still pending. The
    // single hit and the exact list of two below show that the switch did not set off a second
    // round.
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

// The lists compiled on one start are in place on the next as soon as they are read back, ahead
// of its own compiles: the application makes its first web views then.
TEST_F(AdBlockManagerTest, TheListsOfTheLastStartAreInPlaceAsSoonAsTheyAreReadBack) {
    auto watch = [](AdBlockManager& manager) {
        // Shared because the callback may run after this lambda has returned. The optional
        // separates a callback that has not run yet from one that ran and found no lists.
        auto seen = std::make_shared<std::optional<Identifiers>>();
        manager.whenKeptListsLoaded([seen, &manager] { *seen = sorted(manager.compiledIdentifiers()); });
        return seen;
    };
    {
        // A first start has none kept, and goes on once that is known.
        AdBlockManager first(home.preferences(), home.dirs(), clock, server.url(kListPath), compiler);
        auto seen = watch(first);
        EXPECT_TRUE(runUntil([&] { return seen->has_value(); }, 60));
        ASSERT_TRUE(runUntil([&] { return !first.isBusy(); }, 60));
    }
    // The first manager is destroyed by now; the lists reach this one through the home and the
    // compiler that both were given.
    AdBlockManager next(home.preferences(), home.dirs(), clock, server.url(kListPath), compiler);
    auto seen = watch(next);
    ASSERT_TRUE(runUntil([&] { return seen->has_value(); }, 60));
    // These are the identifiers noted inside the callback, so later compiles cannot make this
    // pass.
    EXPECT_EQ(**seen, kBoth);
    ASSERT_TRUE(runUntil([&] { return !next.isBusy(); }, 60));
    EXPECT_EQ(sorted(next.compiledIdentifiers()), kBoth) << "the new compiles replace them, one each";

    // With the switch off nothing is read, and nothing waits.
    home.preferences().setBoolean(AdBlockManager::enabledKey, false);
    AdBlockManager off(home.preferences(), home.dirs(), clock, server.url(kListPath), compiler);
    // The main loop is not turned here, so the callback must have run inside whenKeptListsLoaded
    // itself.
    EXPECT_TRUE(watch(off)->has_value());
    EXPECT_TRUE(off.compiledIdentifiers().size() <= 1) << "at most the curated list, compiled anyway";
}
