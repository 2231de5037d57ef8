#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Views/Farm/PhoneExtensionsList.h"
#include "Views/Farm/PhoneFrameView.h"
#include "Views/Farm/PhoneLoadingIndicator.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/WebView/CanvasFixture.h"
#include "Views/WebView/PhoneWebView.h"
#include "support/WidgetBounds.h"

#include <optional>

namespace {
class PhoneFrameTest : public CanvasFixture {
protected:
    PhoneFrameTest() { useFarm({}); }
    ~PhoneFrameTest() override { removeShown(); }

    void useFarm(const std::vector<MivoExtension>& records) {
        home.preferences().setData(FarmExtensionManager::storageKey, *ExtensionCoding::encodeList(records));
        farm.emplace(home.preferences());
    }
    PhoneFrameView& frameAt(const std::string& address) {
        auto phone = std::make_shared<PhoneSlot>(*farm, address);
        return show(
            *Gtk::make_managed<PhoneFrameView>(phone, *farm, PhoneGeometry::forShellWidth(310), false));
    }
    static bool waitTitle(PhoneFrameView& frame, const std::string& title) {
        return runUntil([&] {
            return !frame.slot()->isLoading() && std::string(frame.titleLabel().get_text()) == title;
        });
    }
    static std::string page(const std::string& title) {
        return "<html><head><title>" + title + "</title></head><body></body></html>";
    }
    static void expectColour(const Gdk::RGBA& colour, double r, double g, double b, double a) {
        EXPECT_NEAR(colour.get_red(), r, 1e-6);
        EXPECT_NEAR(colour.get_green(), g, 1e-6);
        EXPECT_NEAR(colour.get_blue(), b, 1e-6);
        EXPECT_NEAR(colour.get_alpha(), a, 1e-6);
    }

    std::optional<FarmExtensionManager> farm;
};
} // namespace

TEST_F(PhoneFrameTest, TheShellHasAPhonesProportionsAndTheRingShowsTheSelection) {
    server.page("/", page("p"));
    auto& frame = frameAt(server.url("/"));
    ASSERT_TRUE(waitTitle(frame, "p"));

    auto shell = boundsIn(frame.shell(), frame);
    EXPECT_EQ(shell.size.width, 310);
    EXPECT_EQ(shell.size.height, 671); // 310 × 844 / 390
    auto screen = boundsIn(frame.webView(), frame.shell());
    EXPECT_EQ(screen.origin.x, 7);
    EXPECT_EQ(screen.origin.y, 7);
    EXPECT_EQ(screen.size.width, 296);
    EXPECT_EQ(screen.size.height, 657);
    EXPECT_NEAR(webkit_web_view_get_zoom_level(frame.webView().webView()), 296.0 / 390, 1e-9);
    EXPECT_EQ(frame.get_width(), 310) << "the controls are exactly the shell's width";
    auto address = boundsIn(frame.addressField(), frame);
    EXPECT_GT(address.origin.y, shell.size.height + 10);

    // Not selected: a faint ring and a dark shadow; the pointer entering the shell asks for
    // the selection, and the selected phone glows.
    ASSERT_TRUE(frame.ring().hairline());
    EXPECT_EQ(frame.ring().hairline()->width, 0.7);
    expectColour(frame.ring().hairline()->gradient.stops[0].color, 1, 1, 1, 0.14);
    EXPECT_TRUE(frame.ring().shadows().empty());
    ASSERT_EQ(frame.body().shadows().size(), 1u);
    expectColour(frame.body().shadows()[0].color, 0, 0, 0, 0.5);
    EXPECT_EQ(frame.body().shadows()[0].radius, 12);
    EXPECT_EQ(frame.body().shadows()[0].dy, 7);

    int asked = 0;
    frame.selectRequested.connect([&] { ++asked; });
    SimulatedInput::hover(frame.shell(), true);
    SimulatedInput::hover(frame.shell(), false);
    EXPECT_EQ(asked, 1);
    frame.setSelected(true);
    EXPECT_EQ(frame.ring().hairline()->width, 2);
    expectColour(frame.ring().hairline()->gradient.stops[0].color, 0.45, 0.25, 1.0, 0.75);
    ASSERT_EQ(frame.ring().shadows().size(), 1u);
    expectColour(frame.ring().shadows()[0].color, 0.45, 0.25, 1.0, 0.4);
    EXPECT_EQ(frame.ring().shadows()[0].radius, 12);
    expectColour(frame.body().shadows()[0].color, 0.4, 0.2, 1.0, 0.45);
    EXPECT_EQ(frame.body().shadows()[0].radius, 22);
    EXPECT_EQ(frame.body().shadows()[0].dy, 7);
    frame.setSelected(false);
    EXPECT_EQ(frame.ring().hairline()->width, 0.7);
}

TEST_F(PhoneFrameTest, TheControlsDriveThePhone) {
    server.page("/a", page("A"));
    server.page("/b", page("B"));
    std::vector<SoupServerMessage*> held;
    // Requests for this path are kept waiting and collected here, so the test decides when the
    // page arrives.
    holdRequests("/slow", held);
    auto& frame = frameAt(server.url("/a"));
    ASSERT_TRUE(waitTitle(frame, "A"));
    EXPECT_EQ(std::string(frame.addressField().get_text()), server.url("/a"));

    // Typing changes the slot's address straight away, but nothing loads until Return.
    frame.addressField().set_text(server.url("/b"));
    EXPECT_EQ(frame.slot()->urlText(), server.url("/b"));
    pressReturn(frame.addressField());
    ASSERT_TRUE(waitTitle(frame, "B"));
    ASSERT_TRUE(press(frame.backButton()));
    ASSERT_TRUE(waitTitle(frame, "A"));
    EXPECT_EQ(std::string(frame.addressField().get_text()), server.url("/a"));
    ASSERT_TRUE(press(frame.forwardButton()));
    ASSERT_TRUE(waitTitle(frame, "B"));
    // Going back and forward may or may not have asked the server again, so the reload is measured
    // against the count at this point.
    int hits = server.hits("/b");
    {
        // The title is already "B": only the reload's own end says the phone has settled.
        LoadEndWatch reloaded(frame.webView().webView());
        // The watch is already in place, so even a very quick reload cannot end unseen.
        ASSERT_TRUE(press(frame.reloadButton()));
        ASSERT_TRUE(reloaded.waitEnded());
    }
    EXPECT_EQ(server.hits("/b"), hits + 1);
    ASSERT_TRUE(waitTitle(frame, "B"));

    // Blanks load nothing and stay in the field.
    frame.addressField().set_text("   ");
    ASSERT_TRUE(press(frame.goButton()));
    pressReturn(frame.addressField());
    // Gives a wrongly started load the chance to show before checking that there is none.
    drainMainLoop();
    EXPECT_FALSE(webkit_web_view_is_loading(frame.webView().webView()));
    EXPECT_EQ(std::string(frame.addressField().get_text()), "   ");

    // The spinner shows while the phone loads.
    EXPECT_FALSE(frame.loadingIndicator().shown());
    frame.addressField().set_text(server.url("/slow"));
    ASSERT_TRUE(press(frame.goButton()));
    // The spinner can appear before the request reaches the server, and held[0] exists only after
    // that, so both are awaited.
    ASSERT_TRUE(runUntil([&] { return frame.loadingIndicator().shown() && !held.empty(); }));
    soup_server_message_set_status(held[0], 200, nullptr);
    // The length is that of the markup without its closing null: 7 + 1 + 8 = 16. The reply is
    // completed before the message is unpaused.
    soup_server_message_set_response(held[0], "text/html", SOUP_MEMORY_COPY, "<title>S</title>", 16);
    soup_server_message_unpause(held[0]);
    ASSERT_TRUE(waitTitle(frame, "S"));
    EXPECT_FALSE(frame.loadingIndicator().shown());

    bool removed = false;
    // The frame only passes the request on; taking the phone away is left to whoever listens.
    frame.removeRequested.connect([&] { removed = true; });
    ASSERT_TRUE(press(frame.removeButton()));
    EXPECT_TRUE(removed);
}

TEST_F(PhoneFrameTest, ThePopoverSwitchesExtensionsForItsPhoneOnly) {
    useFarm({markingExtension("a"), markingExtension("b"), markingExtension("off", false)});
    server.page("/one", page("one"));
    server.page("/two", page("two"));
    auto& one = frameAt(server.url("/one"));
    auto& two = frameAt(server.url("/two"));
    ASSERT_TRUE(waitTitle(one, "one"));
    ASSERT_TRUE(waitTitle(two, "two"));
    auto yellow = [](PhoneFrameView& frame) { return frame.extensionsSymbol().color().get_green() < 0.9; };
    EXPECT_TRUE(yellow(one));

    one.extensionsButton().popup();
    ASSERT_TRUE(runUntil([&] { return one.extensionsPopover().get_mapped(); }));
    auto ids = [&] {
        std::vector<std::string> listed;
        for (auto* row : one.extensionsList().switches())
            listed.push_back(row->extensionId() + (row->toggle().get_active() ? ":on" : ":off"));
        return listed;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"a:off", "b:off"}))
        << "the one off in the panel is not listed";

    int hitsOne = server.hits("/one"), hitsTwo = server.hits("/two");
    one.extensionsList().switches()[0]->toggle().set_active(true);
    ASSERT_TRUE(runUntil([&] { return server.hits("/one") == hitsOne + 1; }));
    ASSERT_TRUE(waitIdle(one.webView().webView()));
    EXPECT_EQ(evaluate(one.webView().webView(), "Object.keys(document.documentElement.dataset).join()"), "a");
    EXPECT_EQ(one.slot()->disabledExtensions(), (std::set<std::string>{"b", "off"}));
    EXPECT_EQ(server.hits("/two"), hitsTwo);
    EXPECT_EQ(two.slot()->disabledExtensions().size(), 3u);

    // Every listed one on: still yellow, for the one the panel switched off counts too.
    one.extensionsList().switches()[1]->toggle().set_active(true);
    EXPECT_TRUE(yellow(one));
    // Enabled in the panel, it is listed at once, still off for this phone; switched on, the set
    // is empty and the symbol quiet.
    farm->toggleEnabled("off");
    EXPECT_EQ(ids(), (std::vector<std::string>{"a:on", "b:on", "off:off"}));
    one.extensionsList().switches()[2]->toggle().set_active(true);
    EXPECT_TRUE(one.slot()->disabledExtensions().empty());
    EXPECT_FALSE(yellow(one));
    expectColour(one.extensionsSymbol().color(), 1, 1, 1, 0.2);
    EXPECT_TRUE(yellow(two));
    one.extensionsButton().popdown();
    ASSERT_TRUE(runUntil([&] { return !one.extensionsPopover().get_visible(); }));
}

TEST_F(PhoneFrameTest, TheExtensionsPopoverListsThePhonesExtensionsEachTimeItOpens) {
    useFarm({extension("a", MivoExtension::RunAt::documentEnd, true)});
    server.page("/", page("p"));
    auto& frame = frameAt(server.url("/"));
    ASSERT_TRUE(waitTitle(frame, "p"));
    Gtk::Popover& popover = frame.extensionsPopover();
    auto& list = frame.extensionsList();
    for (int opening = 1; opening <= 3; ++opening) {
        frame.extensionsButton().activate();
        ASSERT_TRUE(runUntil([&] { return popover.get_mapped(); })) << "opening " << opening;
        drainMainLoop();
        EXPECT_TRUE(list.is_ancestor(popover)) << "opening " << opening;
        EXPECT_TRUE(list.get_mapped() && list.get_height() > 0) << "opening " << opening;
        ASSERT_EQ(list.switches().size(), 1u) << "opening " << opening;
        EXPECT_EQ(list.switches()[0]->extensionId(), "a");
        EXPECT_TRUE(list.switches()[0]->get_mapped()) << "opening " << opening;
        frame.extensionsButton().activate();
        ASSERT_TRUE(runUntil([&] { return !popover.get_visible(); })) << "opening " << opening;
        drainMainLoop();
    }
}
