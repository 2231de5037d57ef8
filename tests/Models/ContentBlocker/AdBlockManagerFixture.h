/*
 * Builds an ad block manager on a temporary home, a fake clock and a local server, then turns the
 * main loop until its start-up work is done. A test seeds the cache file and its stored date
 * first, calls start, and then reads the server's hit count, the cache and the compiled
 * identifiers.
 */
#pragma once

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Platform/Engine/ContentFilterStore.h"
#include "support/FakeClock.h"
#include "support/LoopbackServer.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A content blocker on the real engine compiler, with its hosts list served on the loopback.
namespace {
const char* const kListPath = "/Lists/ads.txt";
// The literal is split after \xBC because a hex escape takes in every hex digit that follows, and
// the c of "cher" is one.
const char* const kHosts = "# test list\r\n"
                           "0.0.0.0 tracker.test # ads\r\n"
                           "0.0.0.0 t.co\r\n"
                           "0.0.0.0 .*\r\n"
                           "0.0.0.0 odd(name.test\r\n"
                           "0.0.0.0 b\xC3\xBC"
                           "cher.test\r\n"
                           "127.0.0.1 loopback.test\r\n";

using Identifiers = std::vector<std::string>;

// Taken by value so the caller's list keeps its order; comparisons then do not depend on which
// list was compiled first.
inline Identifiers sorted(Identifiers list) {
    std::sort(list.begin(), list.end());
    return list;
}

const Identifiers kBoth = sorted({AdBlockManager::curatedIdentifier, AdBlockManager::blocklistIdentifier});
const Identifiers kCuratedOnly = {AdBlockManager::curatedIdentifier};

class AdBlockManagerTest : public testing::Test {
protected:
    AdBlockManagerTest() { server.page(kListPath, kHosts, "text/plain"); }

    std::unique_ptr<AdBlockManager> start(const std::string& url) {
        auto manager =
            std::make_unique<AdBlockManager>(home.preferences(), home.dirs(), clock, url, compiler);
        EXPECT_TRUE(runUntil([&] { return !manager->isBusy(); }, 60));
        return manager;
    }
    std::unique_ptr<AdBlockManager> start() { return start(server.url(kListPath)); }
    std::string cachePath() const { return home.dirs().cacheDir() + "/MivoAdsCache.txt"; }
    // Age is in seconds before the fake clock's present; a negative age dates the cache in the
    // future.
    void storeCache(const std::string& text, double age) {
        TempHome::writeFile(cachePath(), text);
        home.preferences().setDate(AdBlockManager::blocklistDate, clock.time - age);
    }

    // Declared first because the compiler's path is built from it, and so destroyed last.
    TempHome home;
    FakeClock clock;
    ContentFilterStore compiler{home.dirs().cacheDir() + "/content-filters"};
    LoopbackServer server;
};
} // namespace
