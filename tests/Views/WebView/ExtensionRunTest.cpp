#include "Models/Extensions/ExtensionManagerFixture.h"
#include "WebViewFixture.h"

namespace {
// An extension run on demand in a tab, through the tab's link to its web view.
class ExtensionRunTest : public WebViewFixture {};
} // namespace

TEST_F(ExtensionRunTest, OnDemandRunAddsOneStyleAndRunsTheScriptEachTime) {
    server.page("/", "<html><head></head><body>page</body></html>");
    ExtensionManager manager(home.preferences());
    auto tool = extension("x.tool", MivoExtension::RunAt::onDemand);
    tool.isEnabled = false;
    tool.css = "body { color: rgb(4, 5, 6); }";
    tool.js = "window.runs = (window.runs || 0) + 1;";

    auto tab = makeTab(server.url("/"));
    auto page = openLoaded(makeSpace(), tab);
    manager.execute(tool, *tab);
    manager.execute(tool, *tab);
    ASSERT_TRUE(runUntil([&] { return evaluateScript(page->webView(), "String(window.runs)") == "2"; }));
    EXPECT_EQ(
        evaluateScript(page->webView(), "String(document.querySelectorAll('#__mivo_ext_x_tool__').length)"),
        "1");
    EXPECT_EQ(evaluateScript(page->webView(), "getComputedStyle(document.body).color"), "rgb(4, 5, 6)");
}
