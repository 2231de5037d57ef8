#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/AppState.h"
#include "Views/Farm/PhoneFarmView.h"
#include "Views/State/WindowState.h"
#include "Views/WebView/CanvasFixture.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtkmm/adjustment.h>

#include <optional>

namespace {
// The farm in a window under the window manager, with the real pointer resting on its phones.
class PhoneFarmPointerTest : public CanvasFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        home.preferences().setData(FarmExtensionManager::storageKey, *ExtensionCoding::encodeList({}));
        farmExtensions.emplace(home.preferences());
        server.page("/start", "<html><head><title>start</title></head><body></body></html>");
        // The real pointer reaches this window.
        gdk_surface_set_input_region(window->get_surface()->gobj(), nullptr);
    }
    void TearDown() override { removeShown(); }

    PhoneFarmView& open(int width, int height) {
        window->set_default_size(width, height);
        auto& farm =
            show(*Gtk::make_managed<PhoneFarmView>(*farmExtensions, windowState, server.url("/start")));
        EXPECT_TRUE(XDisplay::activate(*window));
        EXPECT_TRUE(runUntil([&] { return window->get_width() == width && window->get_height() == height; }));
        return farm;
    }

    // The frames show the phones of the page, and the one drawn as selected is the farm's.
    static void expectFramesOfThePage(PhoneFarmView& farm) {
        auto shown = farm.farm().phonesShown();
        auto frames = farm.frames();
        ASSERT_EQ(frames.size(), shown.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]->slot(), shown[i]);
            EXPECT_EQ(frames[i]->selected(), farm.farm().selectedID() == shown[i]->id()) << i;
        }
    }

    std::optional<FarmExtensionManager> farmExtensions;
    AppState appState{home.preferences()};
    WindowState windowState{profiles, appState, downloadList};
};
} // namespace

TEST_F(PhoneFarmPointerTest, ThePhoneUnderThePointerStaysSoundWhilePhonesComeGoAndPagesChange) {
    auto& farm = open(1600, 1150);
    ASSERT_TRUE(runUntil([&] { return farm.frames().size() == 2 && farm.frames()[1]->get_width() > 0; }));

    // The pointer rests on the second phone, which it selects.
    PhoneFrameView* resting = farm.frames()[1];
    bool pointerSeen = false;
    auto motion = Gtk::EventControllerMotion::create();
    motion->signal_motion().connect([&](double, double) { pointerSeen = true; });
    window->add_controller(motion);
    PointerInput::moveTo(resting->shell(), resting->shell().get_width() / 2.0, 200);
    ASSERT_TRUE(runUntil([&] { return pointerSeen; }));
    ASSERT_TRUE(runUntil([&] { return resting->selected(); }));

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(press(farm.addButton()));
        drainMainLoop();
        expectFramesOfThePage(farm);
    }
    ASSERT_EQ(farm.farm().slots().size(), 5u);

    // Pages changed and phones removed under the resting pointer, by their buttons.
    ASSERT_TRUE(press(farm.nextPageButton()));
    drainMainLoop();
    expectFramesOfThePage(farm);
    ASSERT_TRUE(press(farm.previousPageButton()));
    drainMainLoop();
    expectFramesOfThePage(farm);
    for (std::size_t left : {4u, 3u, 2u}) {
        auto frames = farm.frames();
        ASSERT_GE(frames.size(), 2u);
        ASSERT_TRUE(press(frames[left == 3 ? 0 : 1]->removeButton()));
        ASSERT_TRUE(runUntil([&] { return farm.farm().slots().size() == left; }));
        drainMainLoop();
        expectFramesOfThePage(farm);
    }
}

// The wheel over the grid, in the gap between two phones, scrolls it down and across to the last
// phone's controls at the main window's first size.
TEST_F(PhoneFarmPointerTest, TheWheelScrollsTheGridToTheLastPhonesControls) {
    auto& farm = open(1280, 820);
    ASSERT_TRUE(press(farm.addButton()));
    ASSERT_TRUE(press(farm.addButton()));
    ASSERT_TRUE(runUntil([&] { return farm.frames().size() == 4 && farm.frames()[3]->get_width() > 0; }));
    auto& grid = farm.grid();
    auto h = grid.get_hadjustment(), v = grid.get_vadjustment();
    ASSERT_TRUE(runUntil([&] { return h->get_upper() > h->get_page_size() + 1; }));
    auto shown = [&](Gtk::Widget& widget) {
        graphene_rect_t rect{};
        return gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(grid.gobj()), &rect) &&
               rect.origin.x >= 0 && rect.origin.y >= 0 &&
               rect.origin.x + rect.size.width <= grid.get_width() &&
               rect.origin.y + rect.size.height <= grid.get_height();
    };
    PhoneFrameView& last = *farm.frames()[3];
    ASSERT_FALSE(shown(last.removeButton()));

    // The wheel turned over a gap beside a phone that is in view, halfway down the grid, until
    // the adjustment is at its end; each turn moves it.
    auto gapInView = [&] {
        for (auto* frame : farm.frames()) {
            double x = 0, y = 0;
            frame->translate_coordinates(grid, frame->get_width() + 14, 0, x, y);
            if (x > 0 && x < grid.get_width())
                return x;
        }
        return -1.0;
    };
    auto turnUntilEnd = [&](const Glib::RefPtr<Gtk::Adjustment>& adjustment, int dx, int dy) {
        for (int turn = 0; turn < 60; ++turn) {
            if (adjustment->get_value() >= adjustment->get_upper() - adjustment->get_page_size() - 0.5)
                return true;
            double x = gapInView();
            EXPECT_GT(x, 0);
            PointerInput::moveTo(grid, x, grid.get_height() / 2.0);
            double before = adjustment->get_value();
            PointerInput::wheel(dx, dy);
            if (!runUntil([&] { return adjustment->get_value() > before; }, 5))
                return false;
        }
        return false;
    };
    EXPECT_TRUE(turnUntilEnd(v, 0, 1)) << "down to the bottom";
    EXPECT_TRUE(turnUntilEnd(h, 1, 0)) << "across to the right end";
    EXPECT_TRUE(runUntil([&] { return shown(last.removeButton()) && shown(last.addressField()); }));
}
