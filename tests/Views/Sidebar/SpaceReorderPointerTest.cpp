#include "SidebarFixture.h"

#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/PointerDrag.h"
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
            spaces.push_back(storedSpace(name));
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

    // Picks the row up in its empty stretch with the real pointer; the drag, once it has begun.
    Glib::RefPtr<Gdk::Drag> pickUp(Gtk::Widget& dragged) {
        return PointerDrag::begin(dragged, *controller<Gtk::DragSource>(dragged), dragged.get_width() * 0.7,
                                  dragged.get_height() / 2.0);
    }

    // Drags the first row onto the second with the real pointer and lets go over it; false when
    // the drag did not begin or never reached the target.
    bool dragOnto(Gtk::Widget& dragged, Gtk::Widget& target) {
        bool over = false;
        std::vector<sigc::connection> connections;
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

        Glib::RefPtr<Gdk::Drag> drag = pickUp(dragged);
        auto finish = [&](bool reached) {
            PointerInput::release();
            drainMainLoop();
            for (auto& connection : connections)
                connection.disconnect();
            return reached;
        };
        if (!drag)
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

// The row itself follows the pointer, not the id it carries. (A selected row looks the same with
// the pointer over it or not.)
TEST_F(SpaceReorderPointerTest, ADraggedRowShowsTheRowUnderThePointer) {
    pick(spaces[1].id);
    auto& dragged = row(1);
    Glib::RefPtr<Gdk::Drag> drag = pickUp(dragged);
    ASSERT_TRUE(drag);
    auto difference = PointerDrag::differenceFrom(drag, dragged);
    ASSERT_TRUE(difference) << "the drag shows something other than the row";
    EXPECT_LE(*difference, 8);
    drainMainLoop();
}
