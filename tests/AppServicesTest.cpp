/*
 * Checks that one AppServices hands its own managers to the web views, comparing addresses so that
 * an equal copy would fail. It also checks that the keyring stays untouched until a credential is
 * saved.
 */
#include "AppServices.h"

#include "support/FakeKeyring.h"
#include "support/LoopbackServer.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(AppServices, MakesEveryManagerOnceAndHandsTheSameOnesDown) {
    TempHome home;
    FakeKeyring keyring;
    LoopbackServer server;
    server.page("/ads.txt", "0.0.0.0 tracker.test\n", "text/plain");
    {
        // The inner block ends the services first, so the drain after it runs what they left on
        // the main loop while the home, keyring and server still exist.
        AppServices services({home.dirs(), keyring, "test-vault-key", server.url("/ads.txt")});
        BrowserWebViewServices& webViews = services.webViewServices();
        EXPECT_EQ(&webViews.configuration.settings, &services.settings());
        EXPECT_EQ(&webViews.configuration.profiles, &services.profiles());
        EXPECT_EQ(&webViews.configuration.extensions, &services.extensions());
        EXPECT_EQ(&webViews.configuration.contentBlocker, &services.contentBlocker());
        EXPECT_EQ(&webViews.pool, &services.webViewPool());
        EXPECT_EQ(&webViews.downloads, &services.downloads());
        EXPECT_EQ(&webViews.history, &services.history());
        EXPECT_EQ(&webViews.vault, &services.vault());
        EXPECT_EQ(services.profiles().profiles().size(), 1u);

        // The keyring is reached only once the vault needs its key.
        EXPECT_EQ(keyring.lookups, 0);
        EXPECT_TRUE(
            services.vault().saveCredential(services.profiles().profiles()[0].id, "example.org", "me", "pw"));
        EXPECT_EQ(keyring.items.count("test-vault-key"), 1u);
        // Waits for the content blocker to finish, so the services are not ended in the middle of
        // its work.
        EXPECT_TRUE(runUntil([&] { return !services.contentBlocker().isBusy(); }, 60));
    }
    drainMainLoop();
}
