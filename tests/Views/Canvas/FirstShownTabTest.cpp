#include "BrowsingCanvasFixture.h"

#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/Canvas/WebPanel.h"
#include "support/Engine.h"
#include "support/Frames.h"
#include "support/RenderedWidget.h"

#include <cstdlib>

namespace {
// A tab's web view draws without GL until it has been shown with a page of its own, where the
// display's GL runs on the processor, and through GL from then on: a tab first shown before it had
// a page of its own shows the pages it loads afterwards all the same, also once it has drawn its
// empty page for a while.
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
        FloatingWebCanvas& canvas = openCanvas(addresses, "Work", false);
        showOnly(&canvas);
        return canvas;
    }

    static WebKitHardwareAccelerationPolicy policy(WebKitWebView* view) {
        return webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(view));
    }

    std::vector<SoupServerMessage*> held;
};

TEST_F(FirstShownTabTest, ATabFirstShownBeforeItHadAPageShowsItsLaterPages) {
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    enum class First { refused, held, heldThenServed, loaded };
    struct Case {
        const char* name;
        First first;
        // The tab is the space's second one, hidden until its first load has ended.
        bool hidden;
    };
    const Case cases[] = {
        {"its first load refused while it was hidden", First::refused, true},
        {"its first load refused while it was shown", First::refused, false},
        {"shown while its first page was on its way", First::held, false},
        {"shown while its first page was on its way, until it came", First::heldThenServed, false},
        {"its first page loaded while it was hidden", First::loaded, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string first = c.first == First::refused  ? refusedAddress()
                            : c.first == First::loaded ? server.url("/heading")
                                                       : server.url("/held");
        std::size_t heldBefore = held.size();
        FloatingWebCanvas& canvas =
            openShown(c.hidden ? std::vector<std::string>{server.url("/heading"), first}
                               : std::vector<std::string>{first});
        auto list = canvas.viewModel();
        auto tab = list->tabs().back();
        // The tab's web view as it is now.
        auto view = [&] { return canvas.tabViews().viewOf(*tab)->webView(); };
        if (c.hidden) {
            // Nothing has run the main loop since the canvas was made: the watch sees the load start.
            ASSERT_TRUE(LoadEndWatch(view()).waitEnded());
            drainMainLoop();
            EXPECT_EQ(policy(view()), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER) << "not seen yet";
            list->setActiveTabId(tab->id());
        }
        // The shown tab draws what it has for a while: the engine's empty page, or a page of its
        // own. Nothing but the window draws while its first page is on its way.
        if (c.first == First::held || c.first == First::heldThenServed) {
            ASSERT_TRUE(runUntil([&] { return held.size() > heldBefore; }));
            ASSERT_TRUE(drawFrames(*window, 10));
        }
        if (c.first == First::heldThenServed) {
            SoupServerMessage* message = held.back();
            held.pop_back();
            soup_server_message_set_status(message, 200, nullptr);
            const char page[] = "<title>Held</title><h1>Held</h1>";
            soup_server_message_set_response(message, "text/html", SOUP_MEMORY_COPY, page, sizeof page - 1);
            soup_server_message_unpause(message);
            ASSERT_TRUE(waitForUri(view(), server.url("/held")));
        }
        if (c.first == First::refused) {
            ASSERT_TRUE(runUntil([&] { return !webkit_web_view_is_loading(view()); }));
            ASSERT_TRUE(waitForPageUpdates(view()));
            ASSERT_TRUE(drawFrames(*window, 10));
            EXPECT_EQ(policy(view()), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER) << "no page of its own yet";
        } else if (c.first != First::held) {
            ASSERT_TRUE(
                runUntil([&] { return policy(view()) == WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS; }));
            ASSERT_TRUE(runUntil([&] { return !webkit_web_view_is_loading(view()); }));
            ASSERT_TRUE(waitForPageUpdates(view()));
        }

        tab->webView()->load(*Url::parse(server.url("/later")), BrowserTab::kLoadTimeoutSeconds);
        ASSERT_TRUE(waitForUri(view(), server.url("/later")));
        EXPECT_TRUE(
            comesToShowColour(canvas.webPanel(), 0xa02060,
                              std::string("/tmp/mivo-first-shown-") + std::to_string(&c - cases) + ".png"));
        EXPECT_EQ(policy(view()), WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS) << "seen";
        showOnly(nullptr);
    }
}
} // namespace
