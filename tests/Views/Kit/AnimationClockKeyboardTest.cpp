// The animation clock follows whether its window is in use, which the keyboard focus decides: the
// tests hand the focus between windows of their own, so they run where nothing else takes it.
#include "Views/Kit/AnimationClock.h"

#include "Platform/SignalConnection.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/XDisplay.h"

#include <gdkmm/frameclock.h>
#include <gdkmm/toplevel.h>
#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/window.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {
// A small window with a clock of its own.
struct ClockWindow {
    ClockWindow() {
        window.set_default_size(200, 150);
        window.set_child(view);
    }
    bool shownAndActive() {
        window.present();
        return runUntil([&] { return view.get_mapped(); }) && XDisplay::activate(window);
    }
    bool minimized() {
        auto toplevel = std::dynamic_pointer_cast<Gdk::Toplevel>(window.get_surface());
        return toplevel &&
               (toplevel->get_state() & Gdk::Toplevel::State::MINIMIZED) == Gdk::Toplevel::State::MINIMIZED;
    }

    Gtk::Window window;
    Gtk::Box view;
    AnimationClock clock{view};
};

struct LeavingCase {
    const char* name;
    // Leaves the window of the clock out of use, the other window at hand.
    std::function<bool(ClockWindow& used, ClockWindow& other)> leave;
};

void PrintTo(const LeavingCase& leaving, std::ostream* out) {
    *out << leaving.name;
}

class AnimationClockKeyboardTest : public testing::TestWithParam<LeavingCase> {
protected:
    void SetUp() override { ASSERT_TRUE(XDisplay::waitForWindowManager()); }

    GtkmmStarted started;
    // Made once the toolkit is up.
    std::unique_ptr<ClockWindow> used = std::make_unique<ClockWindow>();
    std::unique_ptr<ClockWindow> other = std::make_unique<ClockWindow>();
};

TEST_P(AnimationClockKeyboardTest, StopsWhileTheWindowIsNotInUseAndGoesOnFromWhereItStopped) {
    constexpr double step = 1 / AnimationClock::framesPerSecond;
    ASSERT_TRUE(used->shownAndActive());
    ASSERT_TRUE(runUntil([&] { return used->clock.seconds() >= 2 * step; })) << "the clock runs";

    ASSERT_TRUE(GetParam().leave(*used, *other));
    ASSERT_TRUE(runUntil([&] { return !used->clock.running(); }));
    double stoppedAt = used->clock.seconds();
    // The other window's clock runs meanwhile: a while passes, and the first clock stands still.
    ASSERT_TRUE(other->shownAndActive());
    double otherFrom = other->clock.seconds();
    ASSERT_TRUE(runUntil([&] { return other->clock.seconds() >= otherFrom + 2; }));
    EXPECT_EQ(used->clock.seconds(), stoppedAt);

    ASSERT_TRUE(used->shownAndActive());
    ASSERT_TRUE(runUntil([&] { return used->clock.seconds() > stoppedAt; })) << "the clock runs again";
    // One step on, or two on a busy turn: not the two seconds it stood still.
    EXPECT_LE(used->clock.seconds(), stoppedAt + 2 * step);
    EXPECT_FALSE(other->clock.running()) << "the other window is not active any more";
}

INSTANTIATE_TEST_SUITE_P(
    WindowOutOfUse, AnimationClockKeyboardTest,
    testing::Values(LeavingCase{"AnotherWindowActive",
                                [](ClockWindow&, ClockWindow& other) { return other.shownAndActive(); }},
                    LeavingCase{"Minimised",
                                [](ClockWindow& used, ClockWindow&) {
                                    used.window.minimize();
                                    return runUntil([&] { return used.minimized(); });
                                }},
                    LeavingCase{"Hidden",
                                [](ClockWindow& used, ClockWindow&) {
                                    used.window.set_visible(false);
                                    return runUntil([&] { return !used.view.get_mapped(); });
                                }}),
    [](const testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

// Clocks of one window started at different moments step in the same turn of the main loop, so
// the window draws all their motions in one frame, not one frame a clock.
TEST(AnimationClockStepsKeyboardTest, ClocksStartedApartStepInTheSameTurn) {
    ASSERT_TRUE(XDisplay::waitForWindowManager());
    GtkmmStarted started;
    Gtk::Window window;
    Gtk::Box column(Gtk::Orientation::VERTICAL), first, second;
    first.set_size_request(100, 50);
    second.set_size_request(100, 50);
    column.append(first);
    column.append(second);
    window.set_child(column);
    second.set_visible(false); // its clock waits until it is shown
    std::vector<gint64> firstSteps, secondSteps;
    AnimationClock firstClock(first, [&] { firstSteps.push_back(g_get_monotonic_time()); });
    AnimationClock secondClock(second, [&] { secondSteps.push_back(g_get_monotonic_time()); });
    window.present();
    ASSERT_TRUE(runUntil([&] { return first.get_mapped(); }) && XDisplay::activate(window));
    ASSERT_TRUE(runUntil([&] { return !firstSteps.empty(); }));

    // The second starts a moment later: once the window has drawn two more frames, which the
    // frame clock spaces by the display's refresh.
    int painted = 0;
    SignalConnection afterPaint(
        first.get_frame_clock()->gobj(), "after-paint",
        G_CALLBACK(+[](GdkFrameClock*, gpointer count) { ++*static_cast<int*>(count); }), &painted);
    for (int frame = 1; frame <= 2; ++frame) {
        first.queue_draw();
        ASSERT_TRUE(runUntil([&] { return painted >= frame; }));
    }
    second.set_visible(true);
    ASSERT_TRUE(runUntil([&] { return secondSteps.size() >= 3; }));
    for (gint64 step : secondSteps) {
        bool together = false;
        for (gint64 other : firstSteps)
            together = together || std::llabs(other - step) < 1000;
        EXPECT_TRUE(together) << "a step of the second clock at " << step << " fell in no step of the first";
    }
}
} // namespace
