// What the extensions panels and the phone farm move, each along the motion its Part names, read
// from what the user sees (a tint, a knob's place, a line's slide, a phone's place). Motion needs
// a window in use, which the keyboard focus decides: this runs where nothing else takes it. The
// time is the test's own, so each sample is drawn at an exact moment of the run.
#include "ExtensionsPanelFixture.h"
#include "Views/Farm/PhoneFarmView.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Panels/ExtensionLoaderView.h"
#include "Views/Panels/FarmExtensionLoaderView.h"
#include "Views/Panels/FeedbackBanner.h"
#include "Views/Panels/MivoToggleStyle.h"
#include "support/FakeFrameTime.h"
#include "support/Frames.h"
#include "support/SpringSwing.h"
#include "support/WidgetBounds.h"
#include "support/XDisplay.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
const char* const kFocus = "mivo.ext.focus";

// What one motion moves, in a view made afresh for it.
struct Probe {
    // Starts the motion, as the user would.
    std::function<void()> act;
    // The property the motion moves, as drawn.
    std::function<double()> read;
    // Whether its motion still runs (a tick callback is held for it).
    std::function<bool()> moving;
};

// The members are public because rowTint, a function outside the class, reads a row's tint through
// fillAlpha.
class PanelMotionKeyboardTest : public ExtensionsPanelFixture {
public:
    void SetUp() override {
        // The window manager has to be there before the window can be activated. A fatal failure
        // here keeps the test body from running, so no motion is judged in an inactive window.
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        ASSERT_TRUE(XDisplay::activate(window));
    }
    ~PanelMotionKeyboardTest() override {
        // The settings object is shared by the whole process, so animations are switched off again
        // even after a failed ASSERT. The view leaves the window while the fixture's members it
        // was given still exist.
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
        window.unset_child();
    }

    template <typename View> View& show(View* view) {
        window.set_child(*view);
        // A view has no places or sizes to read until it is mapped and has a width, so the first
        // value of a probe is read after this.
        EXPECT_TRUE(runUntil([&] { return view->get_mapped() && view->get_width() > 0; }));
        drawFrames(*view, 2);
        return *view;
    }
    // Lays the window out and draws it at the moment of the run.
    void frameAt(double seconds) {
        // The seconds count from the moment the test marked with markStart.
        time.moveTo(seconds);
        EXPECT_TRUE(drawFrames(window, 2));
    }
    static double x(Gtk::Widget& widget, Gtk::Widget& in) { return boundsIn(widget, in).origin.x; }
    static double y(Gtk::Widget& widget, Gtk::Widget& in) { return boundsIn(widget, in).origin.y; }
    static double fillAlpha(const Surface& surface) {
        // The surface's first fill must be a plain colour; std::get throws for another kind.
        return std::get<Gdk::RGBA>(surface.fills().at(0)).get_alpha();
    }
    static TransitionBin& binAround(Gtk::Widget& widget) {
        // The cast is to a reference, so a widget whose parent is not a TransitionBin throws here
        // instead of giving null.
        return dynamic_cast<TransitionBin&>(*widget.get_parent());
    }
    // Whether the child is still the parent's; only its address is compared, for it may be gone.
    static bool holds(Gtk::Widget& parent, const Gtk::Widget* child) {
        for (Gtk::Widget* each = parent.get_first_child(); each; each = each->get_next_sibling())
            if (each == child)
                return true;
        return false;
    }

    ExtensionLoaderView& browserPanel() { return show(Gtk::make_managed<ExtensionLoaderView>(extensions)); }
    FarmExtensionLoaderView& farmPanel() {
        // The farm cases take the first record of the list, so there must be one.
        if (farmExtensions.extensions().empty())
            farmExtensions.install(FarmExtensionManager::builtIns().front());
        return show(Gtk::make_managed<FarmExtensionLoaderView>(farmExtensions));
    }

    FakeFrameTime time;
};

struct MotionCase {
    const char* name;
    Motion motion;
    // Called twice for each case, with animations and without, and the second call finds the
    // extensions as the first run left them. A case therefore sets up what it needs inside this
    // function, such as uninstalling a record that its own click installs.
    std::function<Probe()> make;
    // A leave ends the moment nothing of it shows, so a spring's swing past hidden is not seen.
    bool swingShows = true;
};

// The switch is passed in because the browser's panel and the farm's change different managers.
// The row is looked up once, so it must outlive the change.
Probe rowTint(ExtensionPanel& panel, const std::string& id, const std::function<void()>& toggle) {
    ExtensionRow* row = panel.row(id);
    return {toggle, [row] { return PanelMotionKeyboardTest::fillAlpha(*row); },
            [row] { return row->enabledLook().moving(); }};
}

Probe rowTrash(ExtensionRow* row) {
    // The trash is measured by its width within the row, which grows as the bin around it opens.
    auto* trash = WidgetTree::find(*row, "ExtensionRowTrash");
    return {[row] { SimulatedInput::hover(*row, true); },
            [row, trash] { return static_cast<double>(boundsIn(*trash, *row).size.width); },
            [row] { return row->trashBin().moving(); }};
}

TEST_F(PanelMotionKeyboardTest, EachMotionRunsAlongItsCurveJumpsWithoutAnimationsAndRestsIdle) {
    const MotionCase cases[] = {
        {"a row's tint as its switch changes", Motion::easeOut(0.2),
         [this] {
             auto& panel = browserPanel();
             // The change is made on the manager, not by a click, so the row's tint has to follow
             // the manager's list.
             return rowTint(panel, "mivo.ext.darkmode",
                            [this] { extensions.toggleEnabled("mivo.ext.darkmode"); });
         }},
        {"a row's trash coming with the hover", Motion::easeOut(0.15),
         [this] { return rowTrash(browserPanel().row("mivo.ext.shield")); }},
        {"the switch's track and knob", Motion::spring(0.25, 0.75),
         [this] {
             auto& panel = browserPanel();
             auto* toggle = find<MivoToggleStyle>(*panel.row("mivo.ext.darkmode"), "ExtensionRowSwitch");
             auto* knob = find(*toggle, "MivoToggleKnob");
             return Probe{[toggle] { click(toggle); }, [toggle, knob] { return x(*knob, *toggle); },
                          [toggle] { return toggle->travel().moving(); }};
         }},
        {"an Install button filling under the pointer", Motion::easeOut(0.12),
         [this] {
             // A card is there only while its record isn't installed.
             extensions.uninstall(kFocus);
             auto& panel = browserPanel();
             ExtensionGalleryCard* card = panel.card(kFocus);
             auto* install = find(*card, "ExtensionCardInstall");
             auto* face = dynamic_cast<Surface*>(install->get_first_child());
             return Probe{[install] { SimulatedInput::hover(*install, true); },
                          [face] { return fillAlpha(*face); },
                          [card] { return card->installLook().moving(); }};
         }},
        {"a card's install: its row comes in", Motion::spring(0.3, 0.8),
         [this] {
             extensions.uninstall(kFocus);
             auto& panel = browserPanel();
             auto* install = find(*panel.card(kFocus), "ExtensionCardInstall");
             // The row doesn't exist until the click, so it is looked up at each reading. Before
             // that it counts as progress 0 and as not moving.
             auto entering = [&panel]() -> TransitionBin* {
                 ExtensionRow* row = panel.row(kFocus);
                 return row ? &binAround(*row) : nullptr;
             };
             return Probe{[install] { click(install); },
                          [entering] { return entering() ? entering()->progress() : 0.0; },
                          [entering] { return entering() && entering()->moving(); }};
         }},
        {"a card's install: the card goes and what follows closes up", Motion::spring(0.3, 0.8),
         [this] {
             extensions.uninstall(kFocus);
             // Two records are taken out so that one card follows the one that leaves. The shield
             // is not put back, so the case that hovers over its row has to come before this one.
             extensions.uninstall("mivo.ext.shield");
             auto& panel = browserPanel();
             auto* install = find(*panel.card(kFocus), "ExtensionCardInstall");
             // The bin around the card is what leaves the list. Its address is kept to ask whether
             // the list still holds it, as it may be destroyed once the leave is over.
             Gtk::Widget* leaving = &binAround(*panel.card(kFocus));
             ExtensionGalleryCard* after = panel.card("mivo.ext.shield");
             Gtk::Widget* cards = leaving->get_parent();
             return Probe{[install] { click(install); }, [after, cards] { return y(*after, *cards); },
                          [cards, leaving] { return holds(*cards, leaving); }};
         },
         false},
        {"an import's result line coming down", PackageImport::lineMotion,
         [this] {
             auto& panel = browserPanel();
             // The text is not JSON, so the import fails and its error line appears.
             std::string path = packageFile("broken.mivoext", "not a package");
             auto* line = find(panel, "ImportError");
             // How far the line has come down from a whole height above its place.
             return Probe{[&panel, path] { panel.packageImport().importFile(path); },
                          [line] {
                              return line->is_drawable() ? 1 + y(*line, binAround(*line)) / line->get_height()
                                                         : 0;
                          },
                          [line] { return binAround(*line).moving(); }};
         }},
        {"a farm row's tint as its switch changes", Motion::easeOut(0.18),
         [this] {
             auto& panel = farmPanel();
             std::string id = farmExtensions.extensions().front().id;
             // The id is copied into the action, so it stays valid however the list changes.
             return rowTint(panel, id, [this, id] { farmExtensions.toggleEnabled(id); });
         }},
        {"a farm row's trash coming with the hover", Motion::easeOut(0.14),
         [this] {
             auto& panel = farmPanel();
             return rowTrash(panel.row(farmExtensions.extensions().front().id));
         }},
        {"a phone removed: the one after it glides into its place", Motion::spring(0.28, 0.8),
         [this] {
             auto& farm = show(Gtk::make_managed<PhoneFarmView>(farmExtensions, state, "about:blank"));
             PhoneFrameView* removed = farm.frames().at(0);
             PhoneFrameView* after = farm.frames().at(1);
             // The frame sits in a wrapper, and it is the wrapper that the line of phones holds
             // until the leave ends.
             Gtk::Widget* leaving = removed->get_parent();
             Gtk::Widget* line = leaving->get_parent();
             return Probe{[removed] {
                              // The main loop runs right after the click so that the removal has
                              // been taken up before the first timed frame.
                              click(&removed->removeButton());
                              drainMainLoop();
                          },
                          [&farm, after] { return x(*after, farm); },
                          [line, leaving] { return holds(*line, leaving); }};
         },
         false},
        {"a fifth phone: the page bar comes in under the grid", Motion::spring(0.28, 0.8),
         [this] {
             auto& farm = show(Gtk::make_managed<PhoneFarmView>(farmExtensions, state, "about:blank"));
             // Two phones are added and drawn before the first reading, so the later click on the
             // add button makes the one that brings in the page bar.
             farm.farm().addPhone();
             farm.farm().addPhone();
             drawFrames(window, 2);
             return Probe{[&farm] { click(&farm.addButton()); },
                          [&farm] { return static_cast<double>(farm.grid().get_height()); },
                          [&farm] { return dynamic_cast<TransitionBin&>(farm.pageBar()).moving(); }};
         }},
    };
    auto settings = Gtk::Settings::get_default();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // With animations on, sampled at moments of the run.
        settings->property_gtk_enable_animations() = true;
        Probe probe = row.make();
        double from = probe.read();
        // The start is marked before the action, so the sample moments and the motion count from
        // the same time.
        time.markStart();
        probe.act();
        const Motion& motion = row.motion;
        bool spring = motion.kind == Motion::Kind::spring;
        std::vector<double> moments;
        if (spring) {
            // A spring is sampled early, while it is still short of its end: one of 0.25 s at
            // about 0.031 and 0.063 s. An easing of 0.2 s is sampled at 0.05, 0.1 and 0.15 s.
            moments = {motion.seconds / 8, motion.seconds / 4};
        } else {
            moments = {motion.seconds / 4, motion.seconds / 2, motion.seconds * 3 / 4};
        }
        // A spring of damping fraction z < 1 swings past its end most where springSwing says.
        SpringSwing swing = springSwing(motion);
        // Only a spring that both passes its end and shows it gets the third sample. A leave
        // marked swingShows = false is over before that moment.
        bool swings = spring && motion.dampingFraction < 1 && row.swingShows;
        if (swings)
            moments.push_back(swing.peak);
        std::vector<double> samples;
        for (double moment : moments) {
            frameAt(moment);
            samples.push_back(probe.read());
        }
        // Far beyond the durations written in the cases, the longest of which is 0.3 s, so the
        // motion has had time to settle.
        frameAt(5);
        ASSERT_TRUE(runUntil([&] { return !probe.moving(); })) << "it comes to rest";
        drawFrames(window, 2);
        double to = probe.read();
        // Stops a probe that reads the wrong thing, and keeps the division below away from zero.
        ASSERT_GT(std::abs(to - from), 1e-3) << "it moved";

        // The reference runs from 0 to 1, the range the samples are scaled to below.
        MotionRun curve(0, 1, 0, motion);
        double previous = 0;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            // Scaling by the whole change makes the direction irrelevant: from 0.10 to 0.02, a
            // sample of 0.04 is -0.06 / -0.08 = 0.75 of the way. This matters for the tints, which
            // fade in or out depending on how the last run left the switch.
            double part = (samples[i] - from) / (to - from);
            EXPECT_NEAR(part, curve.valueAt(moments[i]), 0.02) << "at " << moments[i] << " s";
            // The exact comparison holds because the very value of swing.peak was put in the list.
            // At that moment the part is past 1, so the check for staying below 1 must not see it.
            if (swings && moments[i] == swing.peak) {
                EXPECT_NEAR(part, 1 + swing.past, 0.02) << "the spring swings past its end";
            } else {
                // The samples must rise towards the end one after the other, the first from above
                // 0, so a jump to the end fails even if it is timed well.
                EXPECT_GT(part, previous) << "at " << moments[i] << " s";
                EXPECT_LT(part, 1) << "at " << moments[i] << " s";
                previous = part;
            }
        }
        // At rest nothing ticks: frames drawn later move nothing.
        EXPECT_FALSE(probe.moving());
        frameAt(6);
        // Equal to the last bit: a second later not even a small remainder of the motion may be
        // left.
        EXPECT_EQ(probe.read(), to);
        window.unset_child();
        drainMainLoop();

        // With animations off, it is at its end at once: no moment of the run passes.
        settings->property_gtk_enable_animations() = false;
        // The view is made afresh with animations already off, so nothing carries over from the
        // run before.
        Probe jumping = row.make();
        double before = jumping.read();
        jumping.act();
        drainMainLoop();
        // The test's time isn't moved between the action and the reading, so a motion that needed
        // time would still be short of its end.
        drawFrames(window, 2);
        double at = jumping.read();
        ASSERT_TRUE(runUntil([&] { return !jumping.moving(); }));
        drawFrames(window, 2);
        EXPECT_NE(at, before) << "it changed";
        // The value read at once must equal the one read after the motion reports that it has
        // stopped. The check before it rules out an action that did nothing, which would pass this
        // one.
        EXPECT_EQ(at, jumping.read()) << "it was at its end before any time passed";
        window.unset_child();
        // The old view and its pending work are gone before the next case builds its own.
        drainMainLoop();
    }
}
} // namespace
