#include "Views/Kit/ToolbarButton.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/window.h>

namespace {
// A tool button at the leading edge of a window under the window manager, with the real pointer;
// the rest of the window is empty room to move the pointer to.
class ToolbarButtonPointerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        button.set_halign(Gtk::Align::START);
        button.set_valign(Gtk::Align::START);
        row.set_size_request(400, 200);
        row.append(button);
        window.set_child(row);
        auto motion = Gtk::EventControllerMotion::create();
        motion->signal_motion().connect([this](double x, double y) { pointerX = x, pointerY = y; });
        window.add_controller(motion);
        window.present();
        ASSERT_TRUE(XDisplay::activate(window));
        ASSERT_TRUE(runUntil([&] { return button.get_mapped() && button.get_width() > 0; }));
    }
    void TearDown() override { window.destroy(); }

    // Moves the real pointer and waits until the window has seen it there.
    void moveTo(Gtk::Widget& widget, double x, double y) {
        double wx = 0, wy = 0;
        ASSERT_TRUE(widget.translate_coordinates(window, x, y, wx, wy));
        PointerInput::moveTo(widget, x, y);
        ASSERT_TRUE(runUntil([&] { return std::abs(pointerX - wx) < 2 && std::abs(pointerY - wy) < 2; }));
        drainMainLoop();
    }
    bool looksHovered() const { return !button.face().fills().empty(); }

    GtkmmStarted started;
    Gtk::Window window;
    Gtk::Box row;
    ToolbarButton button{"chevron.left"};
    double pointerX = -1, pointerY = -1;
};

TEST_F(ToolbarButtonPointerTest, AButtonEnabledAgainLooksHoveredOnlyWithThePointerOnIt) {
    moveTo(row, 300, 150);
    moveTo(button, 12, 12);
    ASSERT_TRUE(button.hovered());
    EXPECT_TRUE(looksHovered());

    // Disabled under the pointer, which then moves away: enabled again, it has no hover.
    button.setEnabled(false);
    EXPECT_FALSE(looksHovered());
    moveTo(row, 300, 150);
    button.setEnabled(true);
    EXPECT_FALSE(button.hovered());
    EXPECT_FALSE(looksHovered());

    // Disabled and enabled with the pointer still on it, the next move over it shows its hover.
    moveTo(button, 12, 12);
    ASSERT_TRUE(button.hovered());
    button.setEnabled(false);
    drainMainLoop();
    button.setEnabled(true);
    moveTo(button, 14, 14);
    EXPECT_TRUE(button.hovered());
    EXPECT_TRUE(looksHovered());

    // Moved off after that, however far at once, the hover goes as usual.
    moveTo(row, 300, 150);
    EXPECT_FALSE(button.hovered());
    EXPECT_FALSE(looksHovered());
}
} // namespace
