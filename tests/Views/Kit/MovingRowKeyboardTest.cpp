// The moving row glides only in a window in use, which the keyboard focus decides: these tests
// hand the focus to a window of their own, so they run where nothing else takes it. Time is the
// test's own (FakeFrameTime).
#include "Views/Kit/MovingRow.h"

#include "support/FakeFrameTime.h"
#include "support/Frames.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/WidgetBounds.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

namespace {
constexpr Motion glide = Motion::spring(0.25, 0.8);

class MovingRowKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        settings = Gtk::Settings::get_default();
        settings->property_gtk_enable_animations() = true;
        for (auto* child : {&a, &b, &c}) {
            child->set_size_request(100, 20);
            row.placeRow(*child, row.get_last_child());
        }
        row.set_halign(Gtk::Align::START);
        window.set_default_size(400, 100);
        window.set_child(row);
        window.present();
        ASSERT_TRUE(runUntil([&] { return c.get_mapped() && x(c) == 200; }));
        ASSERT_TRUE(XDisplay::activate(window));
    }
    void TearDown() override {
        settings->property_gtk_enable_animations() = false;
        window.unset_child();
        for (auto* child : {&a, &b, &c})
            if (child->get_parent())
                row.removeRow(*child);
    }

    // Where the child is drawn in the row.
    double x(Gtk::Widget& child) { return boundsIn(child, row).origin.x; }
    // The row as drawn at the moment of the glide that set off at the time's mark.
    void at(double seconds) { ASSERT_TRUE(time.reach(row.animator(), seconds)); }
    // Moves `a` to the end, announced or not, and waits for the layout that follows.
    void moveFirstToTheEnd(bool announced) {
        time.markStart();
        if (announced)
            row.moveNextChange(glide);
        row.placeRow(a, &c);
        ASSERT_TRUE(runUntil([&] { return row.animator().moving() || (!announced && x(a) == 200); }));
    }

    GtkmmStarted started;
    FakeFrameTime time;
    Glib::RefPtr<Gtk::Settings> settings;
    Gtk::Window window;
    MovingRow row;
    Gtk::Box a, b, c;
};

TEST_F(MovingRowKeyboardTest, AnnouncedMovesGlideFromWhereTheyWereDrawnAndOthersJump) {
    moveFirstToTheEnd(true);
    EXPECT_EQ(x(a), 0) << "it sets off from where it was";
    EXPECT_EQ(x(b), 100);
    MotionRun curve(0, 1, 0, glide);
    at(0.05);
    double p = curve.valueAt(0.05);
    EXPECT_NEAR(x(a), 200 * p, 1);
    EXPECT_NEAR(x(b), 100 - 100 * p, 1);
    EXPECT_GT(x(a), 1);
    EXPECT_LT(x(a), 199);

    // Moved again on the way: each sets off from where it is drawn, not from a place.
    double aWas = x(a), bWas = x(b);
    time.markStart();
    row.moveNextChange(glide);
    row.placeRow(a, nullptr);
    ASSERT_TRUE(runUntil([&] { return row.animator().elapsed() == 0 && row.get_first_child() == &a; }));
    drainMainLoop();
    EXPECT_NEAR(x(a), aWas, 1);
    EXPECT_NEAR(x(b), bWas, 1);
    at(5);
    EXPECT_FALSE(row.animator().moving());
    EXPECT_EQ(x(a), 0);
    EXPECT_EQ(x(b), 100);
    EXPECT_EQ(row.offsetOf(a), 0);

    // Not announced, a change of places is made at once; announced with nothing moving, no glide.
    moveFirstToTheEnd(false);
    EXPECT_FALSE(row.animator().moving());
    EXPECT_EQ(x(b), 0);
    row.moveNextChange(glide);
    row.queue_allocate();
    ASSERT_TRUE(drawFrames(window, 3));
    EXPECT_FALSE(row.animator().moving()) << "nothing changed its place";
}

TEST_F(MovingRowKeyboardTest, WithoutAnimationsAnAnnouncedMoveIsMadeAtOnce) {
    settings->property_gtk_enable_animations() = false;
    row.moveNextChange(glide);
    row.placeRow(a, &c);
    ASSERT_TRUE(runUntil([&] { return x(a) == 200; }));
    EXPECT_FALSE(row.animator().moving());
    EXPECT_EQ(x(b), 0);
}
} // namespace
