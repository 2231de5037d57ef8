#include "BrowsingCanvasFixture.h"

#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/Canvas/WebPanel.h"
#include "support/RenderedWidget.h"

#include <cstdlib>

namespace {
// Where the pages below draw their heading, in the panel's own coordinates.
constexpr int kHeadingX = 200;
constexpr int kHeadingY = 100;

class WebPanelPaintTest : public BrowsingCanvasFixture {
protected:
    void SetUp() override {
        server.page("/heading", "<title>Heading</title><body style='margin:0'><h1 style='margin:0;"
                                "height:240px;font:bold 160px sans-serif;color:#000;background:#14204a'>"
                                "Heading</h1></body>");
        // A plain login page: no background, its fields well below the heading's place.
        server.page("/plain", "<title>Plain</title><form style='margin-top:360px'><input name=user>"
                              "<input type=password name=pass></form>");
    }

    static bool near(const RenderedWidget::Pixel& a, const RenderedWidget::Pixel& b) {
        return std::abs(a.red - b.red) <= 2 && std::abs(a.green - b.green) <= 2 &&
               std::abs(a.blue - b.blue) <= 2 && std::abs(a.alpha - b.alpha) <= 2;
    }

    static bool headingIsDrawn(WebPanel& panel) {
        return runUntil([&] {
            RenderedWidget shown(panel);
            return !near(shown.at(kHeadingX, kHeadingY), shown.at(kHeadingX, shown.height() - 40));
        });
    }

    // Whether the heading's place shows the same as a place of the panel no page has drawn on:
    // the backing. The page's new drawing reaches the panel on a later frame than its load.
    bool headingPlaceShowsTheBacking(WebPanel& panel, const char* picture) {
        bool backing = runUntil([&] {
            RenderedWidget shown(panel);
            return near(shown.at(kHeadingX, kHeadingY), shown.at(kHeadingX, shown.height() - 40));
        });
        if (!backing)
            RenderedWidget(panel).savePng(picture);
        return backing;
    }
};

TEST_F(WebPanelPaintTest, APageWithoutABackgroundShowsTheBackingWhereTheLastOneDrew) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/heading"), server.url("/plain")});
    WebPanel& panel = canvas.webPanel();
    auto tab = canvas.viewModel()->activeTab();
    WebKitWebView* engine = canvas.tabViews().viewOf(*tab)->webView();
    ASSERT_TRUE(headingIsDrawn(panel)) << "the heading is drawn";

    tab->webView()->load(*Url::parse(server.url("/plain")), BrowserTab::kLoadTimeoutSeconds);
    ASSERT_TRUE(waitForUri(engine, server.url("/plain")));
    EXPECT_TRUE(headingPlaceShowsTheBacking(panel, "/tmp/mivo-after-navigation.png"));

    // The same within one page: a block the page takes away again leaves nothing behind.
    evaluate(engine, "document.body.insertAdjacentHTML('afterbegin', \"<div id=block style='position:"
                     "absolute;left:0;top:0;width:600px;height:240px;background:#14204a'></div>\"); 'added'");
    ASSERT_TRUE(headingIsDrawn(panel));
    evaluate(engine, "document.getElementById('block').remove(); 'removed'");
    EXPECT_TRUE(headingPlaceShowsTheBacking(panel, "/tmp/mivo-after-removal.png"));

    // The hidden tab has never been drawn: where GL runs on the processor it still draws without
    // it, with no earlier pixels of its own to keep.
    WebKitWebView* hidden = canvas.tabViews().viewOf(*canvas.viewModel()->tabs()[1])->webView();
    EXPECT_EQ(webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(hidden)),
              DisplayGraphics::isGLProcessorDrawn() ? WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER
                                                    : WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
}
} // namespace
