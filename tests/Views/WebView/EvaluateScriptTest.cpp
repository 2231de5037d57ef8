/*
 * Lets one evaluation time out while its script is still blocked, then frees that script and
 * checks that the next evaluation gets its own result.
 */
#include "Views/WebView/TestWebView.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EvaluateScript, ALateResultOfATimedOutEvaluationReachesNoLaterOne) {
    LoopbackServer server;
    server.page("/", "<title>page</title>");
    // The first script waits on a request the test holds, past its evaluation's time-out.
    std::vector<SoupServerMessage*> held;
    server.rawRoute(
        "/held",
        [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
            static_cast<std::vector<SoupServerMessage*>*>(data)->push_back(message);
            soup_server_message_pause(message);
        },
        &held);
    TestWebView page;
    ASSERT_TRUE(page.load(server.url("/")));
    // The synchronous request blocks the page's script, so 0.2 seconds pass without a result and
    // nothing is returned.
    EXPECT_EQ(evaluateScript(page.view(),
                             "var r = new XMLHttpRequest(); r.open('GET', '/held', false); r.send(); 'late'",
                             0.2),
              std::nullopt);
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }));
    soup_server_message_set_status(held[0], 200, nullptr);
    soup_server_message_set_response(held[0], "text/plain", SOUP_MEMORY_STATIC, "x", 1);
    soup_server_message_unpause(held[0]);
    // The freed script can now deliver 'late' while this evaluation is waiting; only 'second' may
    // be returned.
    EXPECT_EQ(evaluateScript(page.view(), "'second'"), "second");
}
