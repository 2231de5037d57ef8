/*
 * Checks the easing curves as plain functions, then a TransitionBin in a real window with the
 * toolkit's animations turned off. A leave or enter then reaches its end state at once, while the
 * callback given to leave() waits for a later turn of the main loop. The tests therefore read the
 * state first and run the loop afterwards.
 */
#include "Views/Kit/TransitionBin.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <cmath>

namespace {
TEST(Curve, RunsFromZeroToOneAlongItsShape) {
    struct Row {
        Curve curve;
        double time, value;
    };
    // The last two rows lie outside the range and are held to its ends: linear at -1 gives 0 and
    // at 2 gives 1.
    const Row rows[] = {
        {Curve::linear(), 0.25, 0.25}, {Curve::easeInOut(), 0.5, 0.5}, {Curve::spring(), 0, 0},
        {Curve::spring(), 1, 1},       {Curve::easeIn(), 0, 0},        {Curve::easeOut(), 1, 1},
        {Curve::linear(), -1, 0},      {Curve::linear(), 2, 1},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.curve.at(row.time), row.value, 1e-6) << row.time;
    // Ease-in starts slowly, ease-out and the spring quickly; all rise without going back.
    EXPECT_LT(Curve::easeIn().at(0.3), 0.3);
    EXPECT_GT(Curve::easeOut().at(0.3), 0.3);
    EXPECT_GT(Curve::spring().at(0.5), 0.85);
    double previous = 0;
    for (double t = 0; t <= 1; t += 0.01) {
        // The small allowance is for rounding, so only a real step backwards fails.
        EXPECT_GE(Curve::spring().at(t), previous - 1e-9);
        previous = Curve::spring().at(t);
    }
}

class Transitions : public testing::Test {
protected:
    Transitions() {
        ensureGtkmm();
        settings = Gtk::Settings::get_default();
        // Set before the bin is shown, so no change in these tests runs over time.
        settings->property_gtk_enable_animations() = false;
        bin.set_size_request(100, 40);
        bin.setChild(&label);
        bin.set_halign(Gtk::Align::START);
        window.set_child(bin);
        window.present();
        EXPECT_TRUE(runUntil([&] { return label.get_mapped() && bin.get_width() == 100; }));
    }
    ~Transitions() override { settings->property_gtk_enable_animations() = false; }

    double childOffset() {
        graphene_rect_t bounds{};
        // NAN equals nothing, itself included, so a failed measurement can never pass for an
        // expected offset.
        if (!gtk_widget_compute_bounds(GTK_WIDGET(label.gobj()), bin.gobj(), &bounds))
            return NAN;
        return bounds.origin.x;
    }
    // Lets the next layout run, then reads where the child lies.
    double settledOffset(double expected) {
        // The result of the wait is ignored: if the offset never arrives, the value returned below
        // makes the caller's check fail and shows where the child really was.
        runUntil([&] { return childOffset() == expected; });
        return childOffset();
    }

    // Declared first, so it is made before the window, bin and label and destroyed after them.
    GtkmmStarted started;
    Glib::RefPtr<Gtk::Settings> settings;
    Gtk::Window window;
    TransitionBin bin{TransitionBin::Kind::slideAndFade, Motion::spring()};
    Gtk::Label label{"content"};
};

TEST_F(Transitions, WithoutAnimationsEveryChangeJumpsToItsEnd) {
    bin.setSlideOffset(-60, 0);
    int done = 0;
    bin.leave([&] { ++done; });
    EXPECT_EQ(bin.progress(), 0);
    EXPECT_FALSE(bin.get_can_target()) << "a leaving view takes no clicks";
    // Must come before settledOffset, which runs the main loop and may let the callback through.
    EXPECT_EQ(done, 0) << "the owner hears on a later turn";
    EXPECT_EQ(settledOffset(-60), -60) << "the hit area moved with the drawing";
    drainMainLoop();
    EXPECT_EQ(done, 1);

    bin.enter();
    EXPECT_EQ(bin.progress(), 1);
    EXPECT_TRUE(bin.get_can_target());
    EXPECT_EQ(settledOffset(0), 0);
}

// How a leave runs with animations on is the animator's keyboard test's: it needs a window in use.
TEST_F(Transitions, ABinGoneBeforeItsLeaveEndsCallsNothing) {
    // The owner hears on a later turn; a bin gone by then calls nothing.
    auto other = std::make_unique<TransitionBin>(TransitionBin::Kind::scaleAndFade, Motion::spring());
    Gtk::Label otherLabel("other");
    other->setChild(&otherLabel);
    bool called = false;
    other->leave([&] { called = true; });
    // Destroyed before the loop has turned, while the callback is still due.
    other.reset();
    drainMainLoop();
    EXPECT_FALSE(called);
}
} // namespace
