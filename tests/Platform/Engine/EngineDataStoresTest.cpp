/*
 * Checks that persistent website data is kept per space and outlives the object that manages it,
 * while in-memory stores stay separate. Cookies serve as the evidence: one is added to a store and
 * the names are read back from the same store, a reopened one or another one. WebKit's cookie
 * calls are asynchronous, so the helpers turn the main loop until their callback has run.
 */
#include "Platform/Engine/EngineDataStores.h"
#include "support/Engine.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <webkit/webkit.h>

#include <optional>
#include <string>
#include <vector>

namespace {
WebKitCookieManager* cookiesOf(const WebsiteDataStorePtr& store) {
    return webkit_network_session_get_cookie_manager(WEBKIT_NETWORK_SESSION(store->networkSession()));
}

void addCookie(const WebsiteDataStorePtr& store, const char* name) {
    // The age of 3600 seconds matters: a cookie without one lasts only for its session and would
    // not be there after the restart.
    SoupCookie* cookie = soup_cookie_new(name, "1", "127.0.0.1", "/", 3600);
    // The callback writes to this local through a pointer, so the function waits for it before
    // returning.
    bool done = false;
    webkit_cookie_manager_add_cookie(
        cookiesOf(store), cookie, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
            *static_cast<bool*>(data) = true;
        },
        &done);
    // The add call does not take ownership of the cookie.
    soup_cookie_free(cookie);
    ASSERT_TRUE(runUntil([&] { return done; }));
}

std::vector<std::string> cookieNames(const WebsiteDataStorePtr& store) {
    // Empty until the callback answers, which keeps "no answer yet" apart from an answer with no
    // cookies in it.
    std::optional<std::vector<std::string>> names;
    webkit_cookie_manager_get_cookies(
        cookiesOf(store), "http://127.0.0.1/", nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            GList* list =
                webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
            std::vector<std::string> found;
            for (GList* l = list; l; l = l->next)
                found.emplace_back(soup_cookie_get_name(static_cast<SoupCookie*>(l->data)));
            // The list and its cookies belong to the caller, so the names are copied out before
            // both are freed.
            g_list_free_full(list, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
            *static_cast<std::optional<std::vector<std::string>>*>(data) = found;
        },
        &names);
    EXPECT_TRUE(runUntil([&] { return names.has_value(); }));
    return names.value_or(std::vector<std::string>{});
}
} // namespace

TEST(EngineDataStores, APersistentSpaceKeepsOneSessionAndItsCookiesAcrossARestart) {
    ensureGtk();
    TempHome home;
    Uuid space = Uuid::random();
    {
        // The block ends the first set of stores before the same folders are opened again, which
        // stands in for the restart.
        EngineDataStores stores(home.dirs());
        auto first = stores.persistentStore(space);
        EXPECT_EQ(stores.persistentStore(space), first);
        EXPECT_TRUE(first->isPersistent());
        EXPECT_NE(stores.persistentStore(Uuid::random())->networkSession(), first->networkSession());
        addCookie(first, "login");
    }
    EngineDataStores restarted(home.dirs());
    auto again = restarted.persistentStore(space);
    EXPECT_EQ(cookieNames(again), std::vector<std::string>{"login"});
    // Pins where a space's cookies lie on disk; a changed path would leave stored logins behind.
    EXPECT_TRUE(g_file_test((home.dirs().dataDir() + "/spaces/" + space.string() + "/cookies.sqlite").c_str(),
                            G_FILE_TEST_EXISTS));
}

TEST(EngineDataStores, InMemoryStoresShareNothing) {
    ensureGtk();
    TempHome home;
    EngineDataStores stores(home.dirs());
    auto first = stores.ephemeralStore();
    auto second = stores.ephemeralStore();
    EXPECT_FALSE(first->isPersistent());
    EXPECT_NE(first->networkSession(), second->networkSession());
    addCookie(first, "private");
    // Shows that the cookie did arrive, without which the empty second store would prove nothing.
    EXPECT_EQ(cookieNames(first), std::vector<std::string>{"private"});
    EXPECT_TRUE(cookieNames(second).empty());
}
