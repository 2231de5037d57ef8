#include "AppFixture.h"

#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gdkmm/toplevel.h>
#include <gtest/gtest.h>
#include <gtkmm/gestureclick.h>

namespace {
// The main window under the window manager, with one real double-click on its background per
// test (the toolkit may take a second pair of clicks for the third and fourth of the first). The
// double-click is seen arriving before its outcome is looked at.
class TitleStripPointerTest : public AppFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        // The toolkit times a double-click on its own clock, which a busy turn of this
        // instrumented build under load can outlast.
        Gtk::Settings::get_default()->property_gtk_double_click_time() = 3000;
        window = &activate();
        ASSERT_TRUE(KeyInput::focus(*window));
        auto probe = Gtk::GestureClick::create();
        probe->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        probe->signal_pressed().connect(
            [this](int presses, double, double) { doubleClicked |= presses == 2; });
        window->contentView().add_controller(probe);
    }
    void TearDown() override {
        Gtk::Settings::get_default()->property_gtk_titlebar_double_click().reset_value();
    }

    void doubleClickAt(double x, double y) {
        PointerInput::doubleClick(window->contentView(), x, y);
        ASSERT_TRUE(runUntil([&] { return doubleClicked; }));
        drainMainLoop();
    }
    bool minimized() {
        auto toplevel = std::dynamic_pointer_cast<Gdk::Toplevel>(window->get_surface());
        return toplevel &&
               (toplevel->get_state() & Gdk::Toplevel::State::MINIMIZED) == Gdk::Toplevel::State::MINIMIZED;
    }
    void useSetting(const char* action) {
        Gtk::Settings::get_default()->property_gtk_titlebar_double_click() = action;
    }
    void maximize() {
        int width = window->get_width();
        window->maximize();
        // Until the window has its new place and size, a click would land by the old ones.
        ASSERT_TRUE(runUntil([&] { return window->is_maximized() && window->get_width() > width; }));
        drainMainLoop();
    }

    MainWindow* window = nullptr;
    bool doubleClicked = false;
    // Clear of the window buttons and the menu at the leading edge.
    static constexpr double stripX = 600, stripY = 20;
    // The empty content area, which takes no clicks itself.
    static constexpr double gapX = 700, gapY = 400;
};

TEST_F(TitleStripPointerTest, ADoubleClickOnAGapZooms) {
    useSetting("minimize");
    doubleClickAt(gapX, gapY);
    EXPECT_TRUE(runUntil([&] { return window->is_maximized(); }));
    EXPECT_FALSE(minimized()) << "the zoom layer does not follow the title strip's setting";
}

TEST_F(TitleStripPointerTest, ADoubleClickOnAGapOfAZoomedWindowUnzooms) {
    maximize();
    doubleClickAt(gapX, gapY);
    EXPECT_TRUE(runUntil([&] { return !window->is_maximized(); }));
}

TEST_F(TitleStripPointerTest, TheTitleStripZoomsByDefault) {
    doubleClickAt(stripX, stripY);
    EXPECT_TRUE(runUntil([&] { return window->is_maximized(); }));
}

TEST_F(TitleStripPointerTest, TheTitleStripMinimisesWhenTheDesktopSaysSo) {
    useSetting("minimize");
    doubleClickAt(stripX, stripY);
    EXPECT_TRUE(runUntil([&] { return minimized(); }));
    EXPECT_FALSE(window->is_maximized());
}

TEST_F(TitleStripPointerTest, TheTitleStripDoesNothingWhenTheDesktopSaysNone) {
    useSetting("none");
    doubleClickAt(stripX, stripY);
    EXPECT_FALSE(window->is_maximized());
    EXPECT_FALSE(minimized());
}

TEST_F(TitleStripPointerTest, TheTitleStripUnzoomsAZoomedWindowWhateverTheSetting) {
    maximize();
    useSetting("minimize");
    doubleClickAt(stripX, stripY);
    EXPECT_TRUE(runUntil([&] { return !window->is_maximized(); }));
    EXPECT_FALSE(minimized());
}
} // namespace
