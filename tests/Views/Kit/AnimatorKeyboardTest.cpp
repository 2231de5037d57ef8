// The animator moves only in a window in use, which the keyboard focus decides: these tests hand
// the focus to windows of their own, so they run where nothing else takes it. Time is the test's
// own (FakeFrameTime): each sample is drawn at an exact moment of the run.
#include "Views/Kit/Animator.h"
#include "Views/Kit/MotionScope.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Kit/TransitionRowBox.h"

#include "support/FakeFrameTime.h"
#include "support/Frames.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/SpringSwing.h"
#include "support/WidgetBounds.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
class AnimatorKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        settings = Gtk::Settings::get_default();
        settings->property_gtk_enable_animations() = true;
        window.set_default_size(200, 100);
        window.set_child(view);
        window.present();
        ASSERT_TRUE(runUntil([&] { return view.get_mapped(); }));
        ASSERT_TRUE(XDisplay::activate(window));
    }
    void TearDown() override { settings->property_gtk_enable_animations() = false; }

    // Sends the animator off and remembers when.
    void send(double target, Motion motion) {
        time.markStart();
        animator.animateTo(target, motion);
    }
    // The value drawn at the moment of the run, once a frame has stepped it there.
    double at(double seconds) {
        EXPECT_TRUE(time.reach(animator, seconds)) << seconds;
        return animator.value();
    }
    // Lets the window draw frames, the time moving on by the step at each, until the condition
    // holds.
    bool stepUntil(const std::function<bool()>& condition, double step) {
        auto id = window.add_tick_callback([this, step](const Glib::RefPtr<Gdk::FrameClock>&) {
            time.advance(step);
            return true;
        });
        bool held = runUntil(condition);
        window.remove_tick_callback(id);
        return held;
    }

    GtkmmStarted started;
    FakeFrameTime time;
    Glib::RefPtr<Gtk::Settings> settings;
    Gtk::Window window;
    Gtk::Box view;
    Animator animator{view};
};

struct CurveCase {
    const char* name;
    Motion motion;
    // The value half way through an ease lies in this range: the curve's shape.
    double halfwayLow, halfwayHigh;
};

TEST_F(AnimatorKeyboardTest, EveryCurveRunsBetweenItsEndsAlongItsShape) {
    const CurveCase eases[] = {
        {"ease out", Motion::easeOut(0.2), 0.55, 0.99},
        {"ease in", Motion::easeIn(0.2), 0.01, 0.45},
        {"ease in-out", Motion::easeInOut(0.4), 0.499, 0.501},
        {"linear", Motion::linear(0.1), 0.499, 0.501},
    };
    for (const auto& row : eases) {
        animator.jumpTo(0);
        send(1, row.motion);
        double duration = row.motion.seconds;
        double previous = 0;
        for (int i = 1; i < 10; ++i) {
            double value = at(duration * i / 10);
            EXPECT_GT(value, 0) << row.name << " at " << i;
            EXPECT_LT(value, 1) << row.name << " at " << i << ": an ease never swings past its end";
            EXPECT_GE(value, previous) << row.name << " at " << i;
            previous = value;
        }
        double halfway = at(duration * 5 / 10);
        EXPECT_TRUE(halfway > row.halfwayLow && halfway < row.halfwayHigh) << row.name << ": " << halfway;
        EXPECT_EQ(at(duration), 1) << row.name;
        EXPECT_FALSE(animator.moving()) << row.name;
    }

    // A spring of damping fraction z < 1 swings past its end once most, where springSwing says; at
    // 1 it never does.
    struct SpringCase {
        double response, damping;
    };
    const SpringCase springs[] = {{0.3, 0.75}, {0.35, 0.8}, {0.28, 0.8}, {0.25, 0.5}, {0.3, 1}, {0.3, 1.4}};
    for (const auto& row : springs) {
        std::string name = std::to_string(row.response) + " / " + std::to_string(row.damping);
        animator.jumpTo(0);
        Motion spring = Motion::spring(row.response, row.damping);
        send(1, spring);
        double quarter = at(row.response / 4);
        EXPECT_TRUE(quarter > 0 && quarter < 1) << name << ": " << quarter;
        // Sampled forward only: a run at rest is over.
        double highest = 0;
        double from = row.response / 4;
        if (row.damping < 1) {
            auto [peak, past] = springSwing(spring);
            for (int i = 1; i < 10; ++i)
                highest = std::max(highest, at(from + (peak - from) * i / 10));
            double atPeak = at(peak);
            EXPECT_NEAR(atPeak, 1 + past, 2e-3) << name;
            EXPECT_LT(at(peak + row.response / 10), atPeak) << name << ": it turns back";
            from = peak + row.response / 10;
            highest = std::max(highest, atPeak);
            for (int i = 1; i <= 20; ++i)
                highest = std::max(highest, at(from + row.response * i / 20));
            EXPECT_LE(highest, 1 + past + 1e-3) << name;
        } else {
            for (int i = 1; i <= 40; ++i)
                highest = std::max(highest, at(from + row.response * 2 * i / 40));
            EXPECT_LE(highest, 1) << name << ": a damped spring never swings past";
        }
        at(5);
        EXPECT_FALSE(animator.moving()) << name;
        EXPECT_EQ(animator.value(), 1) << name << ": it comes to rest exactly at its end";
    }
}

TEST_F(AnimatorKeyboardTest, SentElsewhereOnTheWayItGoesOnFromWhereItWasAtItsSpeed) {
    for (Motion motion : {Motion::spring(0.3, 0.75), Motion::easeInOut(0.3)}) {
        animator.jumpTo(0);
        send(1, motion);
        double was = at(0.1);
        double speed = animator.velocity();
        ASSERT_GT(speed, 0);

        send(-1, motion);
        EXPECT_EQ(animator.value(), was) << "nothing moved before the next frame";
        double next = at(0.0002);
        EXPECT_NEAR(next, was + speed * 0.0002, 0.0005) << "it went on the way it was going";
        EXPECT_NEAR(animator.velocity(), speed, 0.3);
        EXPECT_EQ(animator.target(), -1);
        at(0.3);
        EXPECT_LT(animator.value(), was) << "then turned for the new end";
        at(5);
        EXPECT_EQ(animator.value(), -1);
    }
}

TEST_F(AnimatorKeyboardTest, ItJumpsWithAnimationsOffOrNobodyUsingTheWindow) {
    int changes = 0;
    animator.changed.connect([&] { ++changes; });
    settings->property_gtk_enable_animations() = false;
    animator.animateTo(1, Motion::spring(0.3, 0.75));
    EXPECT_EQ(animator.value(), 1);
    EXPECT_FALSE(animator.moving());
    EXPECT_EQ(changes, 1);

    settings->property_gtk_enable_animations() = true;
    animator.animateTo(0, Motion::none());
    EXPECT_EQ(animator.value(), 0) << "a motion of no time jumps";

    // Another window takes the focus: this one is not in use, then on the way.
    Gtk::Window other;
    other.set_default_size(100, 100);
    other.present();
    ASSERT_TRUE(XDisplay::activate(other));
    animator.animateTo(1, Motion::easeOut(0.3));
    EXPECT_EQ(animator.value(), 1);
    EXPECT_FALSE(animator.moving());

    ASSERT_TRUE(XDisplay::activate(window));
    send(0, Motion::easeOut(0.3));
    EXPECT_GT(at(0.1), 0);
    ASSERT_TRUE(animator.moving());
    ASSERT_TRUE(XDisplay::activate(other));
    ASSERT_TRUE(runUntil([&] { return !animator.moving(); }));
    EXPECT_EQ(animator.value(), 0) << "a run in a window left for another ends at once";
}

TEST_F(AnimatorKeyboardTest, OnceSettledNothingTicks) {
    int changes = 0, rests = 0;
    animator.changed.connect([&] { ++changes; });
    animator.settled.connect([&] { ++rests; });
    send(1, Motion::spring(0.3, 0.75));
    at(0.1);
    EXPECT_TRUE(animator.moving());
    at(3);
    EXPECT_FALSE(animator.moving()) << "no tick callback left";
    EXPECT_EQ(rests, 1);
    int changesAtRest = changes;
    gint64 before = time.microseconds;
    stepUntil([&] { return time.microseconds > before + 100'000; }, 0.02);
    EXPECT_EQ(changes, changesAtRest) << "frames were drawn and it took no step";

    // Sent where it already rests: no run starts.
    animator.animateTo(1, Motion::spring(0.3, 0.75));
    EXPECT_FALSE(animator.moving());
}

TEST_F(AnimatorKeyboardTest, LeavingHoldsTheViewUntilItsTransitionHasRun) {
    TransitionBin bin{TransitionBin::Kind::slideAndFade, Motion::easeInOut(0.2)};
    Gtk::Label label{"content"};
    bin.setChild(&label);
    view.append(bin);
    ASSERT_TRUE(runUntil([&] { return label.get_mapped(); }));
    bool done = false;
    double progressAtDone = -1;
    bool seenBetween = false;
    bin.leave([&] {
        done = true;
        progressAtDone = bin.progress();
    });
    ASSERT_TRUE(stepUntil(
        [&] {
            seenBetween = seenBetween || (bin.progress() > 0 && bin.progress() < 1);
            return done;
        },
        0.01));
    EXPECT_TRUE(seenBetween) << "the view passed through the transition";
    EXPECT_EQ(progressAtDone, 0);
    EXPECT_FALSE(bin.moving());

    // A spring leaves the moment nothing of the view shows, not once its swing about hidden ends.
    bin.setMotion(Motion::spring(0.3, 0.5));
    bin.enter();
    ASSERT_TRUE(stepUntil([&] { return !bin.moving(); }, 0.01));
    done = false;
    gint64 leftAt = time.microseconds;
    bin.leave([&] { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }, 0.005));
    // Undamped by half, it first reaches hidden a quarter swing and a little after it set off.
    EXPECT_LT(static_cast<double>(time.microseconds - leftAt) / 1e6, 0.2);

    // Entering on the way out turns back from where it is.
    bin.setMotion(Motion::easeInOut(0.2));
    bin.enter();
    ASSERT_TRUE(stepUntil([&] { return !bin.moving(); }, 0.01));
    bin.leave([&] { ADD_FAILURE() << "an entry took the leave back"; });
    ASSERT_TRUE(stepUntil([&] { return bin.progress() < 0.7; }, 0.01));
    double turnedAt = bin.progress();
    bin.enter();
    EXPECT_EQ(bin.progress(), turnedAt);
    EXPECT_TRUE(bin.get_can_target());
    ASSERT_TRUE(stepUntil([&] { return !bin.moving(); }, 0.01));
    EXPECT_EQ(bin.progress(), 1);
    drainMainLoop();
    view.remove(bin);
}

TEST_F(AnimatorKeyboardTest, RowsChangedWithAMotionComeAndGoAlongIt) {
    TransitionRowBox box(Gtk::Orientation::HORIZONTAL, 4);
    ListReconciler<int, int, Gtk::Label> rows(
        static_cast<RowHost&>(box),
        {.key = [](int n) { return n; },
         .make = [](int n) { return Gtk::make_managed<Gtk::Label>(std::to_string(n)); }});
    view.append(box);
    rows.reconcile(std::vector<int>{1});
    ASSERT_TRUE(runUntil([&] { return rows.rowOf(1)->get_mapped(); }));
    EXPECT_FALSE(box.binOf(*rows.rowOf(1))->moving()) << "outside a motion a row comes at once";
    EXPECT_EQ(box.binOf(*rows.rowOf(1))->progress(), 1);

    Motion spring = Motion::spring(0.28, 0.8);
    withMotion(spring, [&] { rows.reconcile(std::vector<int>{1, 2}); });
    TransitionBin* entering = box.binOf(*rows.rowOf(2));
    ASSERT_TRUE(entering);
    EXPECT_TRUE(entering->moving());
    EXPECT_EQ(entering->progress(), 0);
    EXPECT_EQ(entering->get_prev_sibling(), box.binOf(*rows.rowOf(1))) << "in the list's order";
    ASSERT_TRUE(stepUntil([&] { return !entering->moving(); }, 0.01));
    EXPECT_EQ(entering->progress(), 1);

    // Removed inside the motion, the row stays drawn and untargetable until it has faded.
    Gtk::Label* leavingRow = rows.rowOf(1);
    withMotion(spring, [&] { rows.reconcile(std::vector<int>{2}); });
    TransitionBin* leaving = box.binOf(*leavingRow);
    ASSERT_TRUE(leaving);
    EXPECT_FALSE(leaving->get_can_target());
    EXPECT_TRUE(leaving->moving());
    ASSERT_TRUE(stepUntil([&] { return box.get_first_child() == box.get_last_child(); }, 0.01));
    EXPECT_EQ(box.get_first_child(), entering);

    // Outside a motion a row goes at once.
    rows.reconcile(std::vector<int>{});
    EXPECT_EQ(box.get_first_child(), nullptr);
    view.remove(box);
}

// A child coming or going opens or closes its room along the motion, so what follows moves there
// with it instead of jumping; the child itself keeps its size.
TEST_F(AnimatorKeyboardTest, WhatFollowsAComingOrGoingChildGlidesToItsPlace) {
    window.set_default_size(400, 300);
    TransitionRowBox line(Gtk::Orientation::HORIZONTAL, 10);
    line.set_halign(Gtk::Align::START);
    ListReconciler<int, int, Gtk::Box> rows(static_cast<RowHost&>(line),
                                            {.key = [](int n) { return n; },
                                             .make =
                                                 [](int) {
                                                     auto* row = Gtk::make_managed<Gtk::Box>();
                                                     row->set_size_request(50, 20);
                                                     return row;
                                                 }});
    view.append(line);
    rows.reconcile(std::vector<int>{1, 2});
    auto xOf = [&](int key) { return static_cast<double>(boundsIn(*rows.rowOf(key), line).origin.x); };
    ASSERT_TRUE(runUntil([&] { return rows.rowOf(2)->get_mapped() && xOf(2) == 60; }));

    // The time stands at each moment while a frame lays the line out.
    auto frameAt = [&](double seconds) {
        time.moveTo(seconds);
        EXPECT_TRUE(drawFrames(line, 2));
    };
    Motion spring = Motion::spring(0.28, 0.8);
    time.markStart();
    withMotion(spring, [&] { rows.reconcile(std::vector<int>{1, 3, 2}); });
    TransitionBin* entering = line.binOf(*rows.rowOf(3));
    MotionRun run(0, 1, 0, spring);
    for (double t : {0.03, 0.08, 0.14}) {
        frameAt(t);
        double room = entering->progress();
        EXPECT_NEAR(room, run.valueAt(t), 1e-3) << t;
        EXPECT_GT(xOf(2), 60) << t;
        EXPECT_LT(xOf(2), 120) << t;
        EXPECT_NEAR(xOf(2), 60 + 60 * room, 0.01) << t << ": it moves as the room opens";
        EXPECT_EQ(rows.rowOf(3)->get_width(), 50) << "the coming child keeps its size";
    }
    frameAt(3);
    EXPECT_FALSE(entering->moving());
    EXPECT_EQ(xOf(2), 120);

    // Closing: the leaving child stays drawn in its narrowing room, the one after it glides back.
    Gtk::Box* leavingRow = rows.rowOf(3);
    time.markStart();
    withMotion(spring, [&] { rows.reconcile(std::vector<int>{1, 2}); });
    TransitionBin* leaving = line.binOf(*leavingRow);
    ASSERT_NE(leaving, nullptr);
    frameAt(0.08);
    EXPECT_GT(xOf(2), 60);
    EXPECT_LT(xOf(2), 120);
    EXPECT_EQ(leavingRow->get_width(), 50);
    // Gone with its bin: only the address is compared.
    auto holds = [](Gtk::Widget& box, const Gtk::Widget* child) {
        for (Gtk::Widget* each = box.get_first_child(); each; each = each->get_next_sibling())
            if (each == child)
                return true;
        return false;
    };
    ASSERT_TRUE(stepUntil([&] { return !holds(line, leaving); }, 0.01));
    EXPECT_TRUE(runUntil([&] { return xOf(2) == 60; }));

    // A child of the owner's own, hidden and shown inside a motion, opens and closes its room too.
    TransitionRowBox column(Gtk::Orientation::VERTICAL, 10);
    Gtk::Box section, after;
    section.set_size_request(50, 30);
    after.set_size_request(50, 30);
    column.append(section);
    column.append(after);
    view.append(column);
    auto yOf = [&] { return static_cast<double>(boundsIn(after, column).origin.y); };
    ASSERT_TRUE(runUntil([&] { return after.get_mapped() && yOf() == 40; }));
    Motion ease = Motion::easeOut(0.2);
    time.markStart();
    withMotion(ease, [&] { column.setShown(section, false); });
    EXPECT_FALSE(column.shows(section)) << "on its way out it no longer counts as shown";
    frameAt(0.1);
    double part = MotionRun(1, 0, 0, ease).valueAt(0.1);
    EXPECT_NEAR(yOf(), 40 * part, 0.01);
    ASSERT_TRUE(stepUntil([&] { return !column.binOf(section)->get_visible(); }, 0.01));
    EXPECT_TRUE(runUntil([&] { return yOf() == 0; }));
    column.setShown(section, true);
    EXPECT_TRUE(column.shows(section));
    EXPECT_TRUE(runUntil([&] { return yOf() == 40; })) << "outside a motion it comes back at once";
    view.remove(column);
    view.remove(line);
}
} // namespace
