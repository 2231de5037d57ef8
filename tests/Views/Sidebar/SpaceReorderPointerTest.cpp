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

    // Drags the first row onto the second with the real pointer and lets go over it; false when
    // the drag did not begin or never reached the target.
    bool dragOnto(Gtk::Widget& dragged, Gtk::Widget& target) {
        bool began = false, over = false;
        Glib::RefPtr<Gdk::Drag> drag;
        std::vector<sigc::connection> connections;
        connections.push_back(controller<Gtk::DragSource>(dragged)->signal_drag_begin().connect(
            [&](const Glib::RefPtr<Gdk::Drag>& d) {
                began = true;
                drag = d;
            }));
        auto* drop = controller<Gtk::DropTarget>(target);
        connections.push_back(drop->signal_enter().connect(
            [&](double, double) {
                over = true;
                return Gdk::DragAction::MOVE;
            },
            false));
        connections.push_back(drop->signal_motion().connect(
            [&](double, double) {
                over = true;
                return Gdk::DragAction::MOVE;
            },
            false));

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
            EXPECT_TRUE(runUntil([&] { return began || motions > seen; }));
        }
        auto finish = [&](bool reached) {
            PointerInput::release();
            drainMainLoop();
            for (auto& connection : connections)
                connection.disconnect();
            window.remove_controller(motion);
            return reached;
        };
        if (!began)
            return finish(false);
        // Once the dragged row follows the pointer, onto the target, which sees the drag over it.
        EXPECT_TRUE(runUntil(
            [&] { return drag && drag->get_drag_surface() && drag->get_drag_surface()->get_mapped(); }));
        PointerInput::moveTo(target, target.get_width() * 0.7, target.get_height() / 2.0);
        PointerInput::moveBy(-1, 0);
        return finish(runUntil([&] { return over; }));
    }

    std::vector<Profile> spaces;
};
} // namespace

TEST_F(SpaceReorderPointerTest, DraggingARowOntoAnotherMovesItThereAndTheOrderOutlivesARestart) {
    ASSERT_TRUE(dragOnto(row(0), row(2)));
    ASSERT_TRUE(runUntil([&] { return names(profiles->profiles()) == "BCA"; }))
        << names(profiles->profiles());
    EXPECT_EQ(names(stored()), "BCA");

    // A new start reads the stored order.
    close();
    ProfileManager restarted(home.preferences(), stores);
    EXPECT_EQ(names(restarted.profiles()), "BCA");
}

TEST_F(SpaceReorderPointerTest, TheCompactDotsAreDraggedOntoEachOtherToo) {
    setMode(SidebarMode::compact);
    auto& list = sidebar->spaceList().ungrouped();
    ASSERT_TRUE(dragOnto(*list.rowOf(spaces[2].id), *list.rowOf(spaces[0].id)));
    ASSERT_TRUE(runUntil([&] { return names(profiles->profiles()) == "CAB"; }))
        << names(profiles->profiles());
    EXPECT_EQ(names(stored()), "CAB");
}
