#include "ShownSpaceFixture.h"

#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Canvas/TabStrip.h"
#include "Views/Canvas/WebPanel.h"
#include "support/Engine.h"
#include "support/RenderedWidget.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A new user's first steps without a network: the start page cannot be reached; they pick the
// space and type an address into the command bar. The page shows.
class FirstShownTabWindowTest : public ShownSpaceFixture, public testing::Test {
protected:
    TabStrip* stripOf(Gtk::Widget& canvas) {
        TabStrip* strip = nullptr;
        walk(canvas, [&](Gtk::Widget& widget) {
            if (!strip)
                strip = dynamic_cast<TabStrip*>(&widget);
        });
        return strip;
    }
};

TEST_F(FirstShownTabWindowTest, ATabShownAfterItsStartPageFailedShowsTheAddressTypedForIt) {
    server.page("/", "<title>Colour</title><body style='background:#a02060'><h1>Colour</h1></body>");
    window = &activate();
    Uuid space = app->services()->profiles().profiles().front().id;
    pick(space);
    FloatingWebCanvas& canvas = canvasOf(space);
    auto tab = canvas.viewModel()->activeTab();
    ASSERT_TRUE(tab);
    auto view = [&] { return canvas.tabViews().viewOf(*tab)->webView(); };
    // The start page has failed, and the shown tab has drawn what it has for a while.
    ASSERT_TRUE(runUntil([&] { return !webkit_web_view_is_loading(view()); }));
    ASSERT_TRUE(waitForPageUpdates(view()));

    stripOf(canvas)->commandBarRequested.emit();
    ASSERT_TRUE(runUntil([&] { return canvas.commandBar() && canvas.commandBar()->field().is_drawable(); }));
    canvas.commandBar()->field().set_text(server.url("/"));
    g_signal_emit_by_name(canvas.commandBar()->field().gobj(), "activate");
    ASSERT_TRUE(runUntil([&] {
        const char* title = webkit_web_view_get_title(view());
        return title && std::string(title) == "Colour" && !webkit_web_view_is_loading(view());
    }));
    EXPECT_TRUE(comesToShowColour(canvas.webPanel(), 0xa02060, "/tmp/mivo-first-shown-window.png"));
}
} // namespace
