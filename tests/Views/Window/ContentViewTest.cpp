/*
 * Drives a real root view in a shown GTK window and checks its canvases, empty state, backdrop,
 * tint, sidebar room and keyboard focus as spaces are picked, deleted and put to sleep. A test
 * hands its spaces to launch, which stores them before the space manager, the window state and the
 * view are built on one another, in that order. The test then changes the window state, the app
 * state or the manager and reads the view. A pick lands later on the main loop, so tests wait for
 * it, and the recorded switches tell when it has.
 */
#include "Views/Window/ContentView.h"

#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Spaces/TestSpace.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/State/WindowState.h"
#include "support/FakeWindowOperations.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/RenderedWidget.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <gtkmm/entry.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <vector>

namespace {

// A canvas that can hold the keyboard focus, as a page does.
class FocusableCanvas : public Gtk::Box {
public:
    explicit FocusableCanvas(Uuid id) : id(id) {
        set_name("FakeCanvas");
        append(entry);
    }
    Uuid id;
    Gtk::Entry entry;

protected:
    // Its focus goes to its field, as a canvas's goes to its page.
    bool grab_focus_vfunc() override { return entry.grab_focus(); }
};

// The root view of a window on stored spaces in a temporary home, with the application stylesheet
// and animations off.
class ContentViewTest : public testing::Test {
protected:
    // The members are built before this body runs, so GTK has been started by the time its default
    // settings are asked for.
    ContentViewTest() { Gtk::Settings::get_default()->property_gtk_enable_animations() = false; }
    ~ContentViewTest() override {
        // The view is taken out of the window and freed here, while the manager, the states and
        // the operations it was given by reference still exist. Left to the members' own order,
        // the window, declared last, would go first with the view still inside it.
        window.unset_child();
        view.reset();
        window.destroy();
    }

    void launch(const std::vector<Profile>& stored) {
        // An empty list writes nothing, so the manager starts on a home without a stored list.
        if (!stored.empty())
            home.preferences().setData(ProfileManager::storageKey, *ProfileCoding::encodeProfiles(stored));
        launchStored();
    }
    // Builds on whatever the preferences already hold, so storing has to come first. The state
    // takes the manager by reference and the view takes both, which fixes the order of the three.
    void launchStored() {
        profiles = std::make_unique<ProfileManager>(home.preferences(), stores);
        state = std::make_unique<WindowState>(*profiles, appState, downloads);
        view = std::make_unique<ContentView>(*profiles, appState, *state, operations,
                                             [this](const Uuid& id, std::shared_ptr<BrowserViewModel>) {
                                                 // Counting the calls lets a test tell a canvas that
                                                 // was kept from one that was built again.
                                                 ++canvasesMade;
                                                 return std::make_unique<FocusableCanvas>(id);
                                             });
        // The selection is dereferenced, so this relies on it being set before the signal goes
        // out.
        state->switched.connect([this] { switches.push_back(*state->selectedProfileID()); });
        // As the application shows it: the sidebar's controls draw their own chrome.
        installApplicationStylesheet(window.get_display());
        window.set_child(*view);
        window.set_default_size(1200, 800);
        window.present();
        // Bounds and focus mean something only once the window is mapped and the view has been
        // given a size.
        runUntil([&] { return window.get_mapped() && view->get_width() > 0; });
    }
    // Only for a space that has a canvas: the pointer is dereferenced unchecked, and a canvas of
    // another type makes the cast throw.
    FocusableCanvas& canvasOf(const Uuid& id) { return dynamic_cast<FocusableCanvas&>(*view->canvas(id)); }
    bool isShown(const Uuid& id) const {
        // The null check matters: without it, a space with no canvas would count as shown whenever
        // the stack shows no child, since both pointers would be null.
        auto* canvas = view->canvas(id);
        return canvas && view->canvasStack().shownChild() == canvas;
    }
    // Waits for one more switch than before, not for a certain selection. Picking the space
    // already selected raises no switch, so the wait would fail. A failed assertion here leaves
    // only this helper, and the calling test goes on.
    void pick(const Uuid& id) {
        std::size_t before = switches.size();
        state->switchTo(id);
        ASSERT_TRUE(runUntil([&] { return switches.size() > before; }));
    }
    double contentAreaStart() {
        graphene_rect_t bounds;
        // The stack of canvases fills the content area.
        const Gtk::Widget& stack = view->canvasStack();
        // The bounds come in the root view's coordinates, so the x of the origin is the room the
        // sidebar takes. The cast is there because the C function takes a pointer to a non-const
        // widget.
        EXPECT_TRUE(gtk_widget_compute_bounds(const_cast<GtkWidget*>(stack.gobj()), GTK_WIDGET(view->gobj()),
                                              &bounds));
        return bounds.origin.x;
    }

    // Declared first so that it is built before the GTK objects below, the window among them, and
    // outlives them.
    GtkmmStarted started;
    TempHome home;
    EngineDataStores stores{home.dirs()};
    AppState appState{home.preferences()};
    DownloadManager downloads;
    FakeWindowOperations operations;
    std::unique_ptr<ProfileManager> profiles;
    std::unique_ptr<WindowState> state;
    std::unique_ptr<ContentView> view;
    Gtk::Window window;
    int canvasesMade = 0;
    // The selected id after each switch, oldest first; its size is what pick waits on.
    std::vector<Uuid> switches;
};

TEST_F(ContentViewTest, LaunchShowsTheEmptyStateWithEveryAwakeCanvasBuiltAndHidden) {
    auto work = space("Work", "#22B8CF"), family = space("Home", "#F59A29"),
         asleep = space("Asleep", "#FF0000", true);
    launch({work, family, asleep});

    EXPECT_FALSE(state->selectedProfileID());
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_EQ(view->emptyState()->hint().get_text(), "Choose a Space from the sidebar");
    // Three spaces are stored but one sleeps, which leaves two canvases.
    EXPECT_EQ(view->canvasCount(), 2u);
    EXPECT_EQ(view->canvas(asleep.id), nullptr);
    for (const auto& id : {work.id, family.id}) {
        auto* canvas = view->canvas(id);
        ASSERT_NE(canvas, nullptr);
        EXPECT_FALSE(isShown(id));
        // Hidden here means transparent, deaf to the pointer and moved aside, while the widget
        // stays mapped.
        EXPECT_EQ(canvas->get_opacity(), 0);
        EXPECT_FALSE(canvas->get_can_target());
        EXPECT_TRUE(canvas->get_mapped()) << "hidden canvases stay mounted";
        graphene_rect_t bounds;
        ASSERT_TRUE(gtk_widget_compute_bounds(canvas->gobj(), GTK_WIDGET(view->gobj()), &bounds));
        EXPECT_GE(bounds.origin.x, MountedStack::hiddenOffset);
    }
    EXPECT_TRUE(state->isSidebarVisible());
    EXPECT_EQ(state->sidebarMode(), SidebarMode::expanded);
    EXPECT_FALSE(state->transitionPhase());
    // The fallback violet until a space is picked.
    EXPECT_EQ(view->activeTint(), Gdk::RGBA(0.3, 0.0, 0.9, 1));
}

// The plasma paints the backdrop beneath its glows as one opaque picture; the backdrop draws
// itself again as soon as the plasma starts to leave, and until it is back whole.
TEST_F(ContentViewTest, TheBackdropIsPaintedBeneathThePlasmaAndAloneWithoutIt) {
    launch({space("Work", "#22B8CF")});
    // Reads one pixel near the left edge at half height. An alpha of 255 shows that something
    // opaque was painted there, whichever of the two layers did it.
    auto edge = [&] {
        drainMainLoop();
        return RenderedWidget(*view).at(3, view->get_height() / 2);
    };
    EXPECT_TRUE(view->backdrop().covered());
    EXPECT_EQ(edge().alpha, 255) << "the plasma's picture holds the backdrop";

    appState.setLightMode(true);
    // Read without a turn of the main loop, so the backdrop has to be uncovered within the call
    // itself. The way back is waited for, since the plasma needs time to cover it again.
    EXPECT_FALSE(view->backdrop().covered()) << "drawn from the start of the plasma's leaving";
    EXPECT_EQ(edge().alpha, 255);

    appState.setLightMode(false);
    EXPECT_TRUE(runUntil([&] { return view->backdrop().covered(); }));
    EXPECT_EQ(edge().alpha, 255);
}

TEST_F(ContentViewTest, APickDimsThenShowsTheSpaceOnce) {
    auto work = space("Work", "#22B8CF"), family = space("Home", "#F59A29");
    launch({work, family});

    state->switchTo(work.id);
    EXPECT_TRUE(state->transitionPhase());
    // A visible child of a hidden parent is not seen, so both are checked.
    EXPECT_TRUE(view->dim().get_visible() && view->dim().get_parent()->get_visible());
    EXPECT_FALSE(state->selectedProfileID()) << "the selection waits for the dim";
    ASSERT_TRUE(runUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(state->selectedProfileID(), work.id);
    EXPECT_FALSE(state->transitionPhase());
    EXPECT_EQ(view->emptyState(), nullptr);
    EXPECT_TRUE(isShown(work.id));
    EXPECT_EQ(view->canvas(work.id)->get_opacity(), 1);
    EXPECT_FALSE(isShown(family.id));
    EXPECT_EQ(view->activeTint(), Gdk::RGBA("#22B8CF"));
    EXPECT_EQ(view->activeVM(), profiles->viewModels().at(work.id));
    // Both canvases were made at launch, one for each awake space, and the pick only chose between
    // them.
    EXPECT_EQ(canvasesMade, 2) << "a switch rebuilds no canvas";

    // The same space again: no dim, nothing queued.
    state->switchTo(work.id);
    EXPECT_FALSE(state->transitionPhase());
    drainMainLoop();
    EXPECT_EQ(switches.size(), 1u);
}

TEST_F(ContentViewTest, TwoPicksWithinTheDelayApplyInOrderAndTheLaterStays) {
    auto a = space("A", "#22B8CF"), b = space("B", "#F59A29");
    launch({a, b});

    // Neither call waits, so the second pick is made while the first is still pending. It must not
    // cancel the first: both switches arrive, in the order of the calls.
    state->switchTo(a.id);
    state->switchTo(b.id);
    ASSERT_TRUE(runUntil([&] { return switches.size() == 2; }));
    EXPECT_EQ(switches, (std::vector<Uuid>{a.id, b.id}));
    EXPECT_EQ(state->selectedProfileID(), b.id);
    EXPECT_FALSE(state->transitionPhase());
    EXPECT_TRUE(isShown(b.id));
    EXPECT_FALSE(isShown(a.id));
}

TEST_F(ContentViewTest, AStoredListNamingOneIdTwiceShowsOneCanvasForIt) {
    auto twice = space("Twice", "#22B8CF"), other = space("Other", "#F59A29");
    // The copy keeps the id and differs only in its name, so the three stored entries hold two
    // ids.
    auto copy = twice;
    copy.name = "Twice again";
    launch({twice, other, copy});

    EXPECT_EQ(view->canvasCount(), 2u);
    EXPECT_EQ(canvasesMade, 2);
    pick(twice.id);
    EXPECT_TRUE(isShown(twice.id));
    // A change to the list reconciles without a second canvas for the id.
    profiles->addProfile("New", "", true, "globe", std::nullopt, "#7B5CFA");
    // The two canvases from launch are kept and one is added for the new space, which makes three
    // shown by the view and three calls to the factory.
    EXPECT_EQ(view->canvasCount(), 3u);
    EXPECT_EQ(canvasesMade, 3);
}

TEST_F(ContentViewTest, AHiddenCanvasNeverHoldsTheFocus) {
    auto a = space("A", "#22B8CF"), b = space("B", "#F59A29");
    launch({a, b});
    EXPECT_FALSE(canvasOf(a.id).entry.grab_focus()) << "no canvas takes the focus before a pick";

    pick(a.id);
    // Puts the focus inside the first canvas, so that the next pick has a focus to take away.
    ASSERT_TRUE(canvasOf(a.id).entry.grab_focus());
    pick(b.id);
    // This is the widget inside the entry that takes the keys, not the entry itself, so the checks
    // ask for an ancestor. It may also be null, which is fine for the hidden canvas but fails the
    // check on the shown one.
    Gtk::Widget* focus = window.get_focus();
    EXPECT_FALSE(focus && focus->is_ancestor(*view->canvas(a.id)));
    EXPECT_TRUE(focus && focus->is_ancestor(*view->canvas(b.id))) << "focus moves to the shown canvas";
    EXPECT_FALSE(view->canvas(a.id)->get_can_focus());
    EXPECT_FALSE(canvasOf(a.id).entry.grab_focus());

    // Putting the selected space to sleep leaves no canvas to take the focus.
    profiles->toggleSleep(b.id);
    focus = window.get_focus();
    EXPECT_EQ(view->canvas(b.id), nullptr);
    EXPECT_FALSE(focus && focus->is_ancestor(*view->canvas(a.id)));
}

// Whenever no awake space is selected, the content area shows the empty state and its hint.
TEST_F(ContentViewTest, TheEmptyStateShowsWheneverNoAwakeSpaceIsSelected) {
    auto a = space("A", "#22B8CF"), b = space("B", "#F59A29"), asleep = space("Asleep", "#FF0000", true);
    launch({a, b, asleep});
    // The loop is drained first so that pending layout is done. Being drawable means visible and
    // mapped, which a state that merely exists need not be.
    auto emptyStateShown = [&] {
        drainMainLoop();
        const AbyssEmptyState* empty = view->emptyState();
        return empty && empty->is_drawable() && empty->hint().is_drawable() &&
               empty->hint().get_text() == "Choose a Space from the sidebar";
    };
    pick(a.id);
    EXPECT_FALSE(emptyStateShown());

    // The selected space deleted: the selection stays, and the tint turns to the fallback.
    profiles->removeProfile({0});
    EXPECT_EQ(state->selectedProfileID(), a.id);
    ASSERT_TRUE(emptyStateShown());
    EXPECT_EQ(view->emptyState()->tint(), Gdk::RGBA(0.3, 0.0, 0.9, 1));
    // The deleted space is still the selection at this point, and a pick must work from there too.
    pick(b.id);
    EXPECT_FALSE(emptyStateShown());
    EXPECT_TRUE(isShown(b.id));

    // The selected space put to sleep, then woken.
    profiles->toggleSleep(b.id);
    ASSERT_TRUE(emptyStateShown());
    EXPECT_EQ(view->emptyState()->tint(), Gdk::RGBA("#F59A29")) << "a sleeping selection keeps its colour";
    // Waking needs no new pick: the selection never left this space, so its canvas comes back on
    // its own.
    profiles->toggleSleep(b.id);
    EXPECT_FALSE(emptyStateShown());
    EXPECT_TRUE(isShown(b.id));
}

TEST_F(ContentViewTest, PickingASleepingSpaceShowsTheEmptyStateAndNoCanvas) {
    auto awake = space("Awake", "#22B8CF"), asleep = space("Asleep", "#F59A29", true);
    launch({awake, asleep});
    // The switch goes through for a sleeping space as for any other; it just finds no canvas to
    // show.
    pick(asleep.id);
    EXPECT_EQ(state->selectedProfileID(), asleep.id);
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_FALSE(isShown(awake.id));
    EXPECT_EQ(view->activeTint(), Gdk::RGBA("#F59A29")) << "a sleeping selection keeps its colour";
    EXPECT_EQ(view->activeVM(), nullptr);

    // Deleting it turns the tint to the fallback; the selection stays.
    profiles->removeProfile({1});
    EXPECT_EQ(state->selectedProfileID(), asleep.id);
    EXPECT_EQ(view->activeTint(), Gdk::RGBA(0.3, 0.0, 0.9, 1));
}

TEST_F(ContentViewTest, TheSidebarModesPlaceTheContentAreaAndAPickClosesTheFloatingSidebar) {
    auto a = space("A", "#22B8CF"), b = space("B", "#F59A29");
    launch({a, b});
    // The result of these waits is dropped because the exact comparison after each one reports a
    // failure with its numbers.
    runUntil([&] { return contentAreaStart() > 0; });
    EXPECT_DOUBLE_EQ(contentAreaStart(), 252);
    state->setSidebarMode(SidebarMode::compact);
    runUntil([&] { return contentAreaStart() < 252; });
    // The sidebar's motion tests put the docked sidebar at 236 wide when expanded and 54 when
    // compact. The content starts 16 further on in both modes: 236 + 16 = 252 and 54 + 16 = 70.
    EXPECT_DOUBLE_EQ(contentAreaStart(), 70);
    state->setSidebarVisible(false);
    runUntil([&] { return contentAreaStart() == 0; });
    EXPECT_DOUBLE_EQ(contentAreaStart(), 0);

    state->setSidebarMode(SidebarMode::overlay);
    state->setSidebarVisible(true);
    runUntil([&] { return contentAreaStart() == 0; });
    EXPECT_DOUBLE_EQ(contentAreaStart(), 0) << "the floating sidebar lies over the content";
    // Only the floating sidebar gives way to a pick, as it would cover the space just chosen.
    pick(a.id);
    EXPECT_FALSE(state->isSidebarVisible());

    state->setSidebarMode(SidebarMode::expanded);
    state->setSidebarVisible(true);
    pick(b.id);
    EXPECT_TRUE(state->isSidebarVisible()) << "a docked sidebar stays after a pick";
}

TEST_F(ContentViewTest, AnEmptyHomeGetsOneDefaultSpace) {
    // Nothing is stored, so the one space found below was made by the manager.
    launch({});
    ASSERT_EQ(profiles->profiles().size(), 1u);
    EXPECT_EQ(profiles->profiles().front().name, "Default");
    EXPECT_EQ(view->canvasCount(), 1u);
    EXPECT_FALSE(state->selectedProfileID()) << "nothing is selected automatically";
}
} // namespace
