#include "BrowsingCanvasFixture.h"

#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/Canvas/WebPanel.h"
#include "support/RenderedWidget.h"

#include <cstdlib>

namespace {
// A tab's web view draws through GL from the start, also where the display's GL runs on the
// processor: a tab first shown before it had a page of its own shows the pages it loads
// afterwards all the same.
class FirstShownTabTest : public BrowsingCanvasFixture {
protected:
    void SetUp() override {
        server.page("/heading", "<title>Heading</title><h1>Heading</h1>");
        server.page("/later", "<title>Later</title><body style='background:#a02060'><h1>Later</h1></body>");
        holdRequests("/held", held);
        mountCanvases();
    }
    void TearDown() override {
        for (auto* message : held) {
            soup_server_message_set_status(message, 404, nullptr);
            soup_server_message_unpause(message);
        }
    }

    // A restored space with a tab per address, the first active, shown at once, without waiting
    // for any page.
    FloatingWebCanvas& openShown(const std::vector<std::string>& addresses) {
        profiles.addProfile("Work", "", true, "globe", std::nullopt, "#7B5CFA");
        Profile space = profiles.profiles().back();
        for (const auto& address : addresses)
            space.savedTabs.push_back({Uuid::random(), address, ""});
        space.activeTabId = space.savedTabs.front().id;
        profiles.updateProfile(space);
        auto list = std::make_shared<BrowserViewModel>(space);
        auto* canvas =
            Gtk::make_managed<FloatingWebCanvas>(space.id, list, canvasServices, windowState, downloadsPanel);
        canvases.push_back(canvas);
        stack->placeRow(*canvas, stack->get_last_child());
        showOnly(canvas);
        return *canvas;
    }

    // Whether the panel shows the later page's colour in the page's area.
    static bool showsLaterPage(WebPanel& panel, const std::string& picture) {
        auto shown = [&] {
            RenderedWidget drawn(panel);
            auto pixel = drawn.at(200, 300);
            return std::abs(pixel.red - 0xa0) <= 2 && std::abs(pixel.green - 0x20) <= 2 &&
                   std::abs(pixel.blue - 0x60) <= 2;
        };
        bool drawn = runUntil(shown, 10);
        if (!drawn)
            RenderedWidget(panel).savePng(picture);
        return drawn;
    }
    static WebKitHardwareAccelerationPolicy policy(WebKitWebView* view) {
        return webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(view));
    }

    std::vector<SoupServerMessage*> held;
};

TEST_F(FirstShownTabTest, ATabFirstShownBeforeItHadAPageShowsItsLaterPages) {
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    struct Case {
        const char* name;
        // The tab's first address; it is the space's second tab, hidden, when `hidden`.
        std::string first;
        bool hidden;
    };
    const Case cases[] = {
        {"its first load refused while it was hidden", refusedAddress(), true},
        {"shown while its first page was still on its way", server.url("/held"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FloatingWebCanvas& canvas =
            openShown(c.hidden ? std::vector<std::string>{server.url("/heading"), c.first}
                               : std::vector<std::string>{c.first});
        auto list = canvas.viewModel();
        auto tab = list->tabs().back();
        WebKitWebView* view = canvas.tabViews().viewOf(*tab)->webView();
        if (c.hidden) {
            ASSERT_TRUE(runUntil([&] { return !webkit_web_view_is_loading(view); }));
            drainMainLoop();
            EXPECT_EQ(policy(view), WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS) << "before it is seen";
            list->setActiveTabId(tab->id());
        } else {
            ASSERT_TRUE(runUntil([&] { return !held.empty(); }));
        }
        ASSERT_TRUE(runUntil([&] { return policy(view) == WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS; }));

        tab->webView()->load(*Url::parse(server.url("/later")), BrowserTab::kLoadTimeoutSeconds);
        ASSERT_TRUE(waitForUri(view, server.url("/later")));
        EXPECT_TRUE(showsLaterPage(canvas.webPanel(), std::string("/tmp/mivo-first-shown-") +
                                                          (c.hidden ? "hidden" : "pending") + ".png"));
        showOnly(nullptr);
    }
}
} // namespace
