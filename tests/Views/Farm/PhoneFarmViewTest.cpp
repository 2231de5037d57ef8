#include "Views/Farm/PhoneFarmView.h"
#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/AppState.h"
#include "Views/Farm/BroadcastBar.h"
#include "Views/State/WindowState.h"
#include "Views/WebView/CanvasFixture.h"
#include "Views/WebView/PhoneWebView.h"
#include "support/Frames.h"
#include "support/WidgetBounds.h"

#include <gtkmm/adjustment.h>

#include <optional>

namespace {
class PhoneFarmViewTest : public CanvasFixture {
protected:
    PhoneFarmViewTest() {
        // The record goes into the preferences before the manager is built on them, so the manager
        // finds x however early it reads.
        home.preferences().setData(
            FarmExtensionManager::storageKey,
            *ExtensionCoding::encodeList({extension("x", MivoExtension::RunAt::documentEnd, false)}));
        farmExtensions.emplace(home.preferences());
        server.page("/start", "<html><head><title>start</title></head><body></body></html>");
        server.page("/b", "<html><head><title>b</title></head><body></body></html>");
        window->set_default_size(1400, 1000);
    }
    // The views were given farmExtensions and windowState, which are destroyed before the base
    // destructor runs, so the views must go while both still exist.
    ~PhoneFarmViewTest() override { removeShown(); }

    PhoneFarmView& open() {
        auto* view = Gtk::make_managed<PhoneFarmView>(*farmExtensions, windowState, server.url("/start"));
        return show(*view);
    }
    // Waits until every frame on the page has its page loaded.
    static bool waitShown(PhoneFarmView& farm, const std::string& title) {
        // Frames are fetched again on each turn, since paging replaces them. Both conditions
        // matter: a phone that has not started loading is idle too, but lacks the title. With no
        // frames this succeeds at once.
        return runUntil([&] {
            for (auto* frame : farm.frames())
                if (frame->slot()->isLoading() || frame->slot()->title() != title)
                    return false;
            return true;
        });
    }
    static std::string text(Gtk::Label& label) { return label.get_text(); }

    // Optional because the members are built before the constructor's body, and the manager has to
    // wait until that body has stored the record.
    std::optional<FarmExtensionManager> farmExtensions;
    AppState appState{home.preferences()};
    // Built from appState, so it must stay declared after it.
    WindowState windowState{profiles, appState, downloadList};
};
} // namespace

TEST_F(PhoneFarmViewTest, PhonesAreAddedAcrossPagesPagedThroughAndRemovedDownToNone) {
    auto& farm = open();
    ASSERT_EQ(farm.frames().size(), 2u);
    ASSERT_TRUE(waitShown(farm, "start"));
    EXPECT_EQ(server.hits("/start"), 2);
    EXPECT_EQ(text(farm.countLabel()), "2 devices");
    EXPECT_EQ(text(farm.sessionsLabel()), "Save Sessions");
    EXPECT_FALSE(farm.pageBar().get_visible());

    // A page holds four phones: 2 + 3 = 5 leaves four on the first page, which stays in view, and
    // puts the fifth on a second.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(press(farm.addButton()));
    EXPECT_EQ(text(farm.countLabel()), "5 devices");
    EXPECT_EQ(farm.frames().size(), 4u);
    EXPECT_TRUE(farm.pageBar().get_visible());
    EXPECT_EQ(text(farm.pageLabel()), "PAGE 1 OF 2");
    auto firstPage = farm.frames();
    // Taken while the first page is up, to look at the same phones once they are hidden.
    auto firstSlots = farm.farm().phonesShown();

    ASSERT_TRUE(press(farm.previousPageButton()));
    EXPECT_EQ(farm.frames(), firstPage) << "the first page's frames are kept";
    ASSERT_TRUE(press(farm.nextPageButton()));
    ASSERT_EQ(farm.frames().size(), 1u);
    EXPECT_EQ(text(farm.pageLabel()), "PAGE 2 OF 2");
    // Already on the last page, so the press changes nothing.
    ASSERT_TRUE(press(farm.nextPageButton()));
    EXPECT_EQ(text(farm.pageLabel()), "PAGE 2 OF 2");
    // The hidden page's phones let their web views go and keep their text.
    for (const auto& slot : firstSlots) {
        EXPECT_FALSE(slot->webView());
        EXPECT_EQ(slot->urlText(), server.url("/start"));
    }

    // Removing the last page's only phone goes back a page; then down to none.
    ASSERT_TRUE(press(farm.frames()[0]->removeButton()));
    // The press may return before the phone is gone, so the slot count is waited for.
    ASSERT_TRUE(runUntil([&] { return farm.farm().slots().size() == 4; }));
    EXPECT_EQ(farm.frames().size(), 4u);
    EXPECT_FALSE(farm.pageBar().get_visible());
    // Runs with before at 4, 3, 2 and 1; the pass that starts with 2 leaves one phone, the only
    // count with a singular label.
    while (!farm.frames().empty()) {
        std::size_t before = farm.farm().slots().size();
        ASSERT_TRUE(press(farm.frames().back()->removeButton()));
        ASSERT_TRUE(runUntil([&] { return farm.farm().slots().size() == before - 1; }));
        if (before == 2) {
            EXPECT_EQ(text(farm.countLabel()), "1 device");
        }
    }
    EXPECT_EQ(text(farm.countLabel()), "0 devices");
    EXPECT_FALSE(farm.pageBar().get_visible());
    ASSERT_TRUE(press(farm.addButton()));
    EXPECT_EQ(farm.frames().size(), 1u);
}

TEST_F(PhoneFarmViewTest, ABroadcastReachesTheShownPhonesAtOnceAndTheHiddenOnesWhenShown) {
    auto& farm = open();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(press(farm.addButton()));
    ASSERT_TRUE(waitShown(farm, "start"));
    auto& bar = farm.broadcastBar();
    EXPECT_FALSE(bar.sendButton().get_visible());

    // Blanks change nothing.
    bar.field().set_text("   ");
    // Blanks are enough to show the button, though sending them does nothing.
    EXPECT_TRUE(bar.sendButton().get_visible());
    pressReturn(bar.field());
    for (const auto& slot : farm.farm().slots())
        EXPECT_EQ(slot->urlText(), server.url("/start"));

    bar.field().set_text(server.url("/b"));
    ASSERT_TRUE(press(bar.sendButton()));
    EXPECT_EQ(std::string(bar.field().get_text()), server.url("/b")) << "the text stays";
    ASSERT_TRUE(waitShown(farm, "b"));
    // One load for each of the four shown phones; the fifth has only taken the address.
    EXPECT_EQ(server.hits("/b"), 4);
    auto hidden = farm.farm().slots()[4];
    EXPECT_EQ(hidden->urlText(), server.url("/b"));
    // It has loaded no page yet, so it still has the title of a new phone.
    EXPECT_EQ(hidden->title(), "New Phone");

    ASSERT_TRUE(press(farm.nextPageButton()));
    ASSERT_TRUE(waitShown(farm, "b"));
    EXPECT_EQ(server.hits("/b"), 5);
    // Two phones from the beginning and the two added to the first page make 4.
    EXPECT_EQ(server.hits("/start"), 4) << "the hidden phone never loaded the start page";
}

TEST_F(PhoneFarmViewTest, SavedSessionsReachOnlyWebViewsMadeAfterTheSwitch) {
    auto& farm = open();
    ASSERT_TRUE(press(farm.sessionsButton()));
    EXPECT_EQ(text(farm.sessionsLabel()), "Sessions Saved");
    ASSERT_TRUE(press(farm.addButton()));
    auto frames = farm.frames();
    ASSERT_EQ(frames.size(), 3u);
    // The first two web views were made before the switch and keep their setting; only the phone
    // added after it saves its sessions.
    EXPECT_FALSE(frames[0]->webView().persistsSessions());
    EXPECT_FALSE(frames[1]->webView().persistsSessions());
    EXPECT_TRUE(frames[2]->webView().persistsSessions());
    ASSERT_TRUE(press(farm.sessionsButton()));
    EXPECT_EQ(text(farm.sessionsLabel()), "Save Sessions");
}

TEST_F(PhoneFarmViewTest, TheHeaderShowsEnabledExtensionsOpensTheirSheetAndCloses) {
    auto& farm = open();
    EXPECT_FALSE(farm.extensionsBadge().get_visible());
    // The fixture stored x disabled, so this enables it and the count goes from none to 1.
    farmExtensions->toggleEnabled("x");
    EXPECT_TRUE(farm.extensionsBadge().get_visible());
    EXPECT_EQ(text(farm.badgeLabel()), "1");
    EXPECT_EQ(std::string(farm.farmExtensionsButton().get_tooltip_text()), "Farm Extensions");

    // Hovering selects; the selection follows the last phone entered.
    auto frames = farm.frames();
    SimulatedInput::hover(frames[1]->shell(), true);
    EXPECT_TRUE(frames[1]->selected());
    SimulatedInput::hover(frames[0]->shell(), true);
    EXPECT_TRUE(frames[0]->selected());
    EXPECT_FALSE(frames[1]->selected());

    // The fixture shows the view directly, so the farm is marked as presented by hand to give the
    // close button something to end.
    windowState.present(Presentation::phoneFarm);
    ASSERT_TRUE(press(farm.farmExtensionsButton()));
    EXPECT_TRUE(windowState.isPresented(Presentation::farmExtensions));
    ASSERT_TRUE(press(farm.closeButton()));
    EXPECT_FALSE(windowState.isPresented(Presentation::phoneFarm));
}

// At the main window's first size the grid is larger than the room it has: it scrolls both ways
// inside the window, so the last phone and every phone's controls come into view, and a page that
// is narrower than the room stands in its middle.
TEST_F(PhoneFarmViewTest, TheGridScrollsToEveryPhoneInTheWindowAndCentresAShortPage) {
    window->set_default_size(1280, 820);
    auto& farm = open();
    ASSERT_TRUE(runUntil([&] { return window->get_width() == 1280 && window->get_height() == 820; }));
    auto& grid = farm.grid();
    // A few frames drawn: the layout has followed the last change.
    auto settled = [&] { return drawFrames(*window); };

    // Two phones: as far from the left edge as from the right.
    ASSERT_TRUE(settled());
    auto frames = farm.frames();
    ASSERT_EQ(frames.size(), 2u);
    auto first = boundsIn(*frames[0], grid), last = boundsIn(*frames[1], grid);
    double left = first.origin.x, right = grid.get_width() - (last.origin.x + last.size.width);
    EXPECT_NEAR(left, right, 1) << "a page of two phones is centred";
    auto area = boundsIn(grid, *window);
    EXPECT_LE(area.origin.y + area.size.height, window->get_height()) << "the grid ends inside the window";
    EXPECT_LE(area.origin.x + area.size.width, window->get_width());

    // Four phones: wider and taller than the grid, which scrolls to the last one's controls.
    ASSERT_TRUE(press(farm.addButton()));
    ASSERT_TRUE(press(farm.addButton()));
    ASSERT_TRUE(settled());
    frames = farm.frames();
    ASSERT_EQ(frames.size(), 4u);
    auto h = grid.get_hadjustment(), v = grid.get_vadjustment();
    EXPECT_GT(h->get_upper(), h->get_page_size() + 1);
    EXPECT_GT(v->get_upper(), v->get_page_size() + 1);
    auto shown = [&](Gtk::Widget& widget) {
        auto rect = boundsIn(widget, grid);
        return rect.origin.x >= 0 && rect.origin.y >= 0 &&
               rect.origin.x + rect.size.width <= grid.get_width() &&
               rect.origin.y + rect.size.height <= grid.get_height();
    };
    EXPECT_FALSE(shown(frames[3]->removeButton())) << "cut off at first";
    h->set_value(h->get_upper() - h->get_page_size());
    v->set_value(v->get_upper() - v->get_page_size());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(shown(frames[3]->removeButton()));
    EXPECT_TRUE(shown(frames[3]->addressField()));
    h->set_value(0);
    v->set_value(0);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(shown(frames[0]->shell()));
}
