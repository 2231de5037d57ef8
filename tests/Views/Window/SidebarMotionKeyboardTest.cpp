// The sidebar's motions in the root view, as one table: each row changes what a view shows and
// reads the property that moves, frame by frame, on time held by the test (FakeFrameTime). With
// animations on, the property runs from its start to its end along the curve its view names (a
// spring overshoots where its damping says, an ease never does) and nothing runs once it is
// there; with animations off it jumps. The animator moves only in a window in use, which the
// keyboard focus decides, so these tests run where nothing else takes it.
#include "RootViewFixture.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidActionPill.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/ModeMenu.h"
#include "Views/Sidebar/SidebarActionBtn.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/FakeFrameTime.h"
#include "support/Frames.h"
#include "support/SimulatedInput.h"
#include "support/SpringSwing.h"
#include "support/WidgetBounds.h"
#include "support/WidgetTree.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
#include <gtkmm/droptarget.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// One motion: what brings the view to its start, the change, the property it moves, where that
// starts and ends, and whether the view's motion is still running.
struct MotionCase {
    std::string name;
    Motion motion;
    std::function<void()> arrange;
    std::function<void()> change;
    std::function<double()> property;
    std::function<double()> from, to;
    std::function<bool()> moving;
    // An opacity or a size that stays within its ends: a spring's swing past the end is cut.
    bool heldWithinEnds = false;
};

// The root view on stored spaces in a temporary home, in a window in use, drawn by the processor
// renderer (where the sidebar is drawn from its picture).
class SidebarMotionKeyboardTest : public testing::Test, protected RootViewFixture, public WidgetTree {
protected:
    SidebarMotionKeyboardTest() { setenv("GSK_RENDERER", "cairo", 1); }
    void SetUp() override { ASSERT_TRUE(XDisplay::waitForWindowManager()); }
    void TearDown() override { settings->property_gtk_enable_animations() = false; }

    void launch(const std::vector<Profile>& spaces, const std::vector<ProfileGroup>& groups) {
        store(spaces, groups);
        open([](const Uuid&, std::shared_ptr<BrowserViewModel>) { return std::make_unique<Gtk::Box>(); },
             1000, 700);
        // The display's real pointer stays out: hover comes through the rows' own controllers.
        if (auto surface = window.get_surface()) {
            cairo_region_t* none = cairo_region_create();
            gdk_surface_set_input_region(surface->gobj(), none);
            cairo_region_destroy(none);
        }
        ASSERT_TRUE(XDisplay::activate(window));
    }

    SidebarView& sidebar() {
        for (auto* shown : all<SidebarView>(*view))
            if (shown->get_mapped())
                return *shown;
        throw std::logic_error("no sidebar shown");
    }
    LiquidSpaceRow& row(const Uuid& id) {
        Gtk::Widget* found = sidebar().spaceList().ungrouped().rowOf(id);
        if (!found)
            for (auto* group : sidebar().spaceList().groupRows())
                if ((found = group->members().rowOf(id)))
                    break;
        return dynamic_cast<LiquidSpaceRow&>(*found);
    }
    double top(Gtk::Widget& widget, Gtk::Widget& in) { return boundsIn(widget, in).origin.y; }
    void pick(const Uuid& id) {
        state->switchTo(id);
        ASSERT_TRUE(runUntil([&] { return state->selectedProfileID() == id; }));
    }
    // Lets two whole frames be drawn at the moment of the run, so what moves and what it lays out
    // stand where they are then.
    void frameAt(double seconds) {
        time.moveTo(seconds);
        EXPECT_TRUE(drawFrames(window, 2));
    }
    // Runs the change with animations off, so it lands at once, and lets the views lay it out.
    void atOnce(const std::function<void()>& change) {
        settings->property_gtk_enable_animations() = false;
        change();
        drainMainLoop();
        EXPECT_TRUE(drawFrames(window, 2));
        settings->property_gtk_enable_animations() = true;
    }

    void run(const MotionCase& c);

    FakeFrameTime time;
    Glib::RefPtr<Gtk::Settings> settings = Gtk::Settings::get_default();
};

void SidebarMotionKeyboardTest::run(const MotionCase& c) {
    SCOPED_TRACE(c.name);
    // With animations on: along the curve.
    atOnce(c.arrange);
    settings->property_gtk_enable_animations() = true;
    double from = c.from(), to = c.to();
    ASSERT_NE(to, from) << "the property moves";
    time.markStart();
    frameAt(0);
    c.change();
    ASSERT_TRUE(c.moving()) << "the change sets a motion off";
    auto shown = [&] { return (c.property() - from) / (to - from); };
    // A property on whole points comes within a point of the curve.
    double tolerance = std::abs(to - from) > 1 ? std::max(0.02, 1.1 / std::abs(to - from)) : 0.02;
    MotionRun curve(0, 1, 0, c.motion);
    bool spring = c.motion.kind == Motion::Kind::spring;
    double span = spring ? c.motion.seconds * 1.2 : c.motion.seconds;
    std::vector<double> moments;
    for (int i = 1; i < 12; ++i)
        moments.push_back(span * i / 12);
    // A spring of damping z < 1 swings past its end most where springSwing says.
    std::optional<double> peak;
    double past = 0;
    if (spring && c.motion.dampingFraction < 1 && !c.heldWithinEnds) {
        SpringSwing swing = springSwing(c.motion);
        peak = swing.peak;
        past = swing.past;
        moments.push_back(*peak);
        std::sort(moments.begin(), moments.end());
    }
    for (double t : moments) {
        frameAt(t);
        double expected = curve.valueAt(t);
        if (c.heldWithinEnds)
            expected = std::min(expected, 1.0);
        double value = shown();
        EXPECT_NEAR(value, expected, tolerance) << "at " << t << " s";
        if (expected > 0.1 && expected < 0.9) {
            EXPECT_TRUE(value > 0 && value < 1) << "on its way at " << t << " s: " << value;
        }
        if (!spring) {
            EXPECT_LE(value, 1 + 1e-6) << "an ease never swings past its end, at " << t << " s";
        }
        if (peak && t == *peak) {
            EXPECT_NEAR(value, 1 + past, std::max(tolerance, past / 3)) << "the spring's swing past its end";
            EXPECT_GT(value, 1) << "the spring swings past its end";
        }
    }
    frameAt(5);
    EXPECT_FALSE(c.moving()) << "once there, nothing runs";
    EXPECT_NEAR(shown(), 1, 1e-3);

    // With animations off: at once.
    atOnce(c.arrange);
    settings->property_gtk_enable_animations() = false;
    c.change();
    EXPECT_FALSE(c.moving()) << "it jumped";
    EXPECT_TRUE(drawFrames(window, 2));
    EXPECT_NEAR(c.property(), to, 1e-3);
    settings->property_gtk_enable_animations() = true;
}
} // namespace

TEST_F(SidebarMotionKeyboardTest, EveryViewRunsWhatItMovesAlongItsCurve) {
    auto work = storedSpace("Work", "#22B8CF"), home = storedSpace("Home", "#F59A29"),
         notes = storedSpace("Notes", "#FF3B30"), member = storedSpace("Member", "#34C759");
    ProfileGroup team{Uuid::random(), "Team", "folder.fill", true};
    member.groupID = team.id;
    launch({work, home, notes, member}, {team});
    auto& ungrouped = sidebar().spaceList().ungrouped();
    auto* group = sidebar().spaceList().groupRow(team.id);
    ASSERT_TRUE(group);
    auto& pill = *sidebar().pills()[0];
    auto selectNone = [&] { pick(Uuid::random()); };
    auto listMoving = [&] { return ungrouped.moving() || row(work.id).moving() || row(home.id).moving(); };
    // The order of the ungrouped rows, put back before each move.
    auto order = [&](const std::vector<Uuid>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto& all = profiles->profiles();
            auto at = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == ids[i]; });
            profiles->moveProfiles({static_cast<std::size_t>(at - all.begin())}, i);
        }
    };
    auto dropOn = [&](const Uuid& target, const Uuid& dragged) {
        auto* drop = SimulatedInput::controller<Gtk::DropTarget>(*ungrouped.rowOf(target));
        ASSERT_TRUE(drop);
        GValue value = G_VALUE_INIT;
        g_value_init(&value, G_TYPE_STRING);
        g_value_set_string(&value, dragged.string().c_str());
        gboolean taken = false;
        g_signal_emit_by_name(drop->gobj(), "drop", &value, 10.0, 10.0, &taken);
        g_value_unset(&value);
        ASSERT_TRUE(taken);
        // The move follows on a later turn.
        ASSERT_TRUE(runUntil([&] { return ungrouped.rows().back() == ungrouped.rowOf(dragged); }));
    };

    const MotionCase cases[] = {
        {"a space row's hovered background", LiquidSpaceRow::hoverSpring,
         [&] {
             selectNone();
             SimulatedInput::hover(row(home.id), false);
         },
         [&] { SimulatedInput::hover(row(home.id), true); },
         [&] {
             const auto& fills = row(home.id).fills();
             return fills.empty() ? 0.0 : std::get<RadialGradient>(fills[0]).stops[0].color.get_alpha();
         },
         [] { return 0.0; }, [] { return 0.09; }, [&] { return row(home.id).moving(); }, true},
        {"a lit row's avatar growing into its glow's square", LiquidSpaceRow::selectionSpring,
         [&] {
             SimulatedInput::hover(row(home.id), false);
             selectNone();
         },
         [&] { pick(work.id); }, [&] { return 30 + 6 * row(work.id).avatar().markedAmount(); },
         [] { return 30.0; }, [] { return 36.0; }, [&] { return row(work.id).moving(); }},
        {"the selection marks gliding up from the row lit before", LiquidSpaceRow::selectionSpring,
         [&] {
             order({work.id, home.id, notes.id});
             pick(home.id);
         },
         [&] { pick(work.id); },
         [&] {
             auto& lit = row(work.id).markOpacity() > 0 ? row(work.id) : row(home.id);
             return lit.shownMarks(ungrouped).background.origin.y;
         },
         [&] { return top(*ungrouped.rowOf(home.id), ungrouped); }, [] { return 0.0; }, listMoving},
        {"a dropped row gliding to its new place", SpaceRowList::reorderSpring,
         [&] {
             selectNone();
             order({work.id, home.id, notes.id});
         },
         [&] { dropOn(notes.id, work.id); }, [&] { return top(row(work.id), ungrouped); }, [] { return 0.0; },
         [&] { return 2.0 * (ungrouped.rowOf(home.id)->get_height() + ungrouped.spacing()); }, listMoving},
        {"an action pill's hovered face", LiquidActionPill::hoverMotion,
         [&] { SimulatedInput::hover(pill, false); }, [&] { SimulatedInput::hover(pill, true); },
         [&] { return std::get<Gdk::RGBA>(pill.face().fills()[1]).get_alpha(); }, [] { return 0.0; },
         [] { return 0.1; }, [&] { return pill.moving(); }, true},
        {"a bottom button's hovered face", SidebarActionBtn::hoverMotion,
         [&] { SimulatedInput::hover(sidebar().storeButton(), false); },
         [&] { SimulatedInput::hover(sidebar().storeButton(), true); },
         [&] { return std::get<Gdk::RGBA>(sidebar().storeButton().face().fills()[0]).get_alpha(); },
         [] { return 0.025; }, [] { return 0.04; }, [&] { return sidebar().storeButton().moving(); }, true},
        {"the light-mode button taking its active colour", SidebarActionBtn::activeMotion,
         [&] { appState.setLightMode(false); }, [&] { appState.setLightMode(true); },
         [&] { return sidebar().lightButton().symbol().color().get_alpha(); }, [] { return 0.4; },
         [] { return 1.0; }, [&] { return sidebar().lightButton().moving(); }, true},
        {"a group's chevron turning as it folds", GroupRow::foldMotion,
         [&] {
             if (!group->expanded())
                 group->toggle();
         },
         [&] { group->toggle(); }, [&] { return group->chevron().turn(); }, [] { return 0.25; },
         [] { return 0.0; }, [&] { return group->moving(); }},
        {"the rows below a folding group moving up", GroupRow::foldMotion,
         [&] {
             if (!group->expanded())
                 group->toggle();
         },
         [&] { group->toggle(); }, [&] { return top(ungrouped, sidebar()); },
         [&] { return top(ungrouped, sidebar()); },
         [&] { return top(ungrouped, sidebar()) - group->members().get_height(); },
         [&] { return group->moving(); }, true},
        {"the docked sidebar's width in a new mode", ModeMenu::motion,
         [&] { state->setSidebarMode(SidebarMode::expanded); },
         [&] { sidebar().modeMenu().choose("Compact"); }, [&] { return double(sidebar().get_width()); },
         [] { return 236.0; }, [] { return 54.0; }, [&] { return view->sidebarMoving(); }, true},
        {"the new mode's look fading in over the old", ModeMenu::motion,
         [&] { state->setSidebarMode(SidebarMode::expanded); },
         [&] { sidebar().modeMenu().choose("Compact"); }, [&] { return sidebar().child()->get_opacity(); },
         [] { return 0.0; }, [] { return 1.0; }, [&] { return sidebar().moving(); }},
        {"the content area following the docked sidebar out", Motion::spring(0.3, 0.82),
         [&] {
             state->setSidebarMode(SidebarMode::expanded);
             state->setSidebarVisible(true);
         },
         [&] { state->setSidebarVisible(false); }, [&] { return contentAreaStart(); }, [] { return 252.0; },
         [] { return 0.0; }, [&] { return view->sidebarMoving(); }, true},
        {"the content area making room for the docked sidebar", Motion::spring(0.3, 0.82),
         [&] { state->setSidebarVisible(false); }, [&] { state->setSidebarVisible(true); },
         [&] { return contentAreaStart(); }, [] { return 0.0; }, [] { return 252.0; },
         [&] { return view->sidebarMoving(); }, true},
    };
    for (const auto& c : cases)
        run(c);

    // At rest nothing moves, and the sidebar's picture stays the one it was.
    state->setSidebarVisible(true);
    pick(work.id);
    auto* layer = dynamic_cast<PictureLayer*>(sidebar().get_parent());
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->lifts());
    time.markStart();
    frameAt(5);
    int pictures = layer->pictures();
    for (int i = 1; i <= 10; ++i)
        frameAt(5 + i * 0.016);
    EXPECT_EQ(layer->pictures(), pictures) << "the sidebar at rest was drawn again";
}
