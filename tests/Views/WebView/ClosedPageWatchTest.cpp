#include "WebViewFixture.h"

#include "Views/WebView/ClosedPageWatch.h"
#include "Views/WebView/EngineWebView.h"

namespace {
class ClosedPageWatchTest : public WebViewFixture {};

// A watched page whose process ends some other way (a closed tab sharing it had its process
// ended) can never give way to the blank page: the watch lets it go and says so, rather than
// asking a process that is gone for good.
TEST_F(ClosedPageWatchTest, APageWhoseProcessEndedOtherwiseIsLetGo) {
    server.page("/", "<title>page</title>");
    auto view = openLoaded(makeSpace(), makeTab(server.url("/")));
    std::shared_ptr<EngineWebView> engine = view->engineWebView();
    std::vector<EngineWebView*> ended;
    ClosedPageWatch watch([&](const std::shared_ptr<EngineWebView>& gone) { ended.push_back(gone.get()); });
    watch.watch(engine);
    webkit_web_view_terminate_web_process(engine->view());
    ASSERT_TRUE(runUntil([&] { return engine->processEnded(); }));
    EXPECT_TRUE(runUntil([&] { return !ended.empty(); }, 4 * ClosedPageWatch::kSeconds));
    EXPECT_EQ(ended, std::vector<EngineWebView*>{engine.get()});
}
} // namespace
