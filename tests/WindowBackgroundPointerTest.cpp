#include "ShownSpaceFixture.h"

#include "Views/Canvas/TabStrip.h"
#include "Views/Canvas/WebPanel.h"
#include "Views/Kit/ToolbarButton.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gdkmm/toplevel.h>
#include <gtest/gtest.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/settings.h>

#include <string>
#include <utility>
#include <vector>

namespace {
// The main window under the window manager with a space shown, moved and zoomed by real drags
// and double-clicks on the parts of its background that take no clicks themselves.
class WindowBackgroundPointerTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        // The toolkit times a double-click on its own clock, which a busy turn of this
        // instrumented build under load can outlast.
        Gtk::Settings::get_default()->property_gtk_double_click_time() = 3000;
        server.page("/a", "<title>Alpha</title><p>Alpha</p>");
        work = storeSpace("Work", {"/a"});
        launch();
        ASSERT_TRUE(KeyInput::focus(*window));
        pick(work);
        auto probe = Gtk::GestureClick::create();
        probe->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        probe->signal_pressed().connect(
            [this](int presses, double, double) { doubleClicked |= presses == 2; });
        window->contentView().add_controller(probe);
        auto motion = Gtk::EventControllerMotion::create();
        motion->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        motion->signal_motion().connect([this](double, double) { ++motions; });
        window->add_controller(motion);
    }
    void TearDown() override {
        Gtk::Settings::get_default()->property_gtk_titlebar_double_click().reset_value();
    }

    graphene_rect_t bounds(Gtk::Widget& widget) {
        auto found = boundsOf(widget);
        EXPECT_TRUE(found);
        return found.value_or(graphene_rect_t{});
    }

    // Points of the background between the views of the shown space, in the window.
    std::vector<std::pair<std::string, graphene_point_t>> backgroundPoints() {
        TabStrip& strip = canvasOf(work).tabStrip();
        auto stripBounds = bounds(strip);
        auto tabRow = bounds(strip.tabRow()), back = bounds(strip.backButton());
        auto panel = bounds(canvasOf(work).webPanel());
        auto content = bounds(*window->contentView().canvas(work));
        float stripMiddle = stripBounds.origin.y + stripBounds.size.height / 2;
        return {
            {"above the strip",
             {stripBounds.origin.x + stripBounds.size.width / 2, stripBounds.origin.y / 2}},
            {"on the strip's empty part",
             {(tabRow.origin.x + tabRow.size.width + back.origin.x) / 2, stripMiddle}},
            {"in the panel's margin",
             {panel.origin.x + panel.size.width / 2, panel.origin.y + panel.size.height + 8}},
            // The docked sidebar lies 12 points from the window's leading edge.
            {"in the sidebar's margin", {6, content.origin.y + content.size.height / 2}},
        };
    }

    // Presses at the point, drags, and tells whether the window moved before the button went up.
    bool dragMovesWindow(graphene_point_t point) {
        int startX = 0, startY = 0;
        XDisplay::screenPosition(*window, startX, startY);
        auto windowMoved = [&] {
            int x = 0, y = 0;
            XDisplay::screenPosition(*window, x, y);
            return x != startX || y != startY;
        };
        PointerInput::press(*window, point.x, point.y);
        // The pointer goes to and fro past the drag threshold, a step at a time: each step is
        // seen by the window, or, once the toolkit has handed the drag to the window manager,
        // moves the window.
        bool moved = false;
        for (int step = 0; step < 20 && !moved; ++step) {
            int seen = motions;
            PointerInput::moveBy(step == 0 ? 20 : step % 2 ? -8 : 8, 0);
            EXPECT_TRUE(runUntil([&] { return (moved = windowMoved()) || motions > seen; }));
        }
        PointerInput::release();
        drainMainLoop();
        return moved;
    }

    void doubleClickAt(graphene_point_t point) {
        PointerInput::doubleClick(*window, point.x, point.y);
        ASSERT_TRUE(runUntil([&] { return doubleClicked; }));
        drainMainLoop();
    }

    Uuid work;
    bool doubleClicked = false;
    int motions = 0;
};

TEST_F(WindowBackgroundPointerTest, ADragOnAnyGapBetweenTheViewsMovesTheWindow) {
    for (const auto& [where, point] : backgroundPoints())
        EXPECT_TRUE(dragMovesWindow(point)) << "a drag " << where;
}

TEST_F(WindowBackgroundPointerTest, ADragOnAControlOrThePageMovesNothing) {
    TabStrip& strip = canvasOf(work).tabStrip();
    auto toggle = bounds(strip.sidebarToggle()), panel = bounds(canvasOf(work).webPanel());
    EXPECT_FALSE(
        dragMovesWindow({toggle.origin.x + toggle.size.width / 2, toggle.origin.y + toggle.size.height / 2}))
        << "the sidebar toggle takes the mouse itself";
    EXPECT_FALSE(
        dragMovesWindow({panel.origin.x + panel.size.width / 2, panel.origin.y + panel.size.height / 2}))
        << "the page takes the mouse itself";
}

TEST_F(WindowBackgroundPointerTest, ADoubleClickAboveTheStripRunsTheTitleBarAction) {
    Gtk::Settings::get_default()->property_gtk_titlebar_double_click() = "minimize";
    doubleClickAt(backgroundPoints()[0].second);
    auto toplevel = std::dynamic_pointer_cast<Gdk::Toplevel>(window->get_surface());
    EXPECT_TRUE(runUntil([&] {
        return (toplevel->get_state() & Gdk::Toplevel::State::MINIMIZED) == Gdk::Toplevel::State::MINIMIZED;
    }));
}

TEST_F(WindowBackgroundPointerTest, ADoubleClickInThePanelsMarginZooms) {
    Gtk::Settings::get_default()->property_gtk_titlebar_double_click() = "minimize";
    doubleClickAt(backgroundPoints()[2].second);
    EXPECT_TRUE(runUntil([&] { return window->is_maximized(); }));
}
} // namespace
