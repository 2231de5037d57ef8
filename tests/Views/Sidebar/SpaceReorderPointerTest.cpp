#include "SidebarFixture.h"

#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gdkmm/drag.h>
#include <gdkmm/surface.h>
#include <gtkmm/dragsource.h>
#include <gtkmm/droptarget.h>

namespace {
// The sidebar under the window manager, its rows dragged with the real pointer.
class SpaceReorderPointerTest : public SidebarFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        realPointer = true;
        for (const char* name : {"A", "B", "C"})
            spaces.push_back(sidebarSpace(name));
        launch(spaces);
    }
    LiquidSpaceRow& row(std::size_t index) {
        return *dynamic_cast<LiquidSpaceRow*>(sidebar->spaceList().ungrouped().rowOf(spaces[index].id));
    }
    static std::string names(const std::vector<Profile>& list) {
        std::string text;
        for (const auto& p : list)
            text += p.name;
        return text;
    }

    std::vector<Profile> spaces;
};
} // namespace

TEST_F(SpaceReorderPointerTest, DraggingARowOntoAnotherMovesItThereAndTheOrderOutlivesARestart) {
    LiquidSpaceRow& dragged = row(0);
    LiquidSpaceRow& target = row(2);
    bool began = false, over = false;
    Glib::RefPtr<Gdk::Drag> drag;
    controller<Gtk::DragSource>(dragged)->signal_drag_begin().connect([&](const Glib::RefPtr<Gdk::Drag>& d) {
        began = true;
        drag = d;
    });
    auto* drop = controller<Gtk::DropTarget>(target);
    drop->signal_enter().connect(
        [&](double, double) {
            over = true;
            return Gdk::DragAction::MOVE;
        },
        false);
    drop->signal_motion().connect(
        [&](double, double) {
            over = true;
            return Gdk::DragAction::MOVE;
        },
        false);

    int motions = 0;
    auto motion = Gtk::EventControllerMotion::create();
    motion->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    motion->signal_motion().connect([&](double, double) { ++motions; });
    window.add_controller(motion);

    // Picked up in the row's empty stretch, carried past the drag threshold a step at a time, each
    // step seen by the window until the drag begins.
    PointerInput::press(dragged, dragged.get_width() * 0.7, dragged.get_height() / 2.0);
    for (int step = 0; step < 20 && !began; ++step) {
        int seen = motions;
        PointerInput::moveBy(0, 4);
        ASSERT_TRUE(runUntil([&] { return began || motions > seen; }));
    }
    ASSERT_TRUE(began);
    // Once the dragged row follows the pointer, onto the target, which sees the drag over it.
    ASSERT_TRUE(
        runUntil([&] { return drag && drag->get_drag_surface() && drag->get_drag_surface()->get_mapped(); }));
    PointerInput::moveTo(target, target.get_width() * 0.7, target.get_height() / 2.0);
    PointerInput::moveBy(-1, 0);
    ASSERT_TRUE(runUntil([&] { return over; }));
    PointerInput::release();
    ASSERT_TRUE(runUntil([&] { return names(profiles->profiles()) == "BCA"; }))
        << names(profiles->profiles());
    EXPECT_EQ(names(stored()), "BCA");

    // A new start reads the stored order.
    close();
    ProfileManager restarted(home.preferences(), stores);
    EXPECT_EQ(names(restarted.profiles()), "BCA");
}
