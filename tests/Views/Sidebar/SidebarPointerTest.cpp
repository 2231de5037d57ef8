#include "SidebarFixture.h"

#include "Views/Kit/ContextMenu.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtkmm/popover.h>

#include <X11/keysym.h>

namespace {
// The sidebar under the window manager, used with the real pointer.
class SidebarPointerTest : public SidebarFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        realPointer = true;
        work = storedSpace("Work");
        asleep = storedSpace("Asleep", "#F59A29", true);
        launch({work, asleep});
    }
    LiquidSpaceRow& row(const Uuid& id) {
        return *dynamic_cast<LiquidSpaceRow*>(sidebar->spaceList().ungrouped().rowOf(id));
    }
    // The point in the middle of the row's empty stretch, between its name and its badge.
    static void clickGap(LiquidSpaceRow& r) {
        PointerInput::click(r, r.get_width() * 0.7, r.get_height() / 2.0);
    }
    // The menu's item of the label, once it is shown and laid out.
    static Gtk::Widget* menuItem(Gtk::Popover& menu, const std::string& label) {
        Gtk::Widget* found = nullptr;
        walk(menu, [&](Gtk::Widget& widget) {
            auto* text = dynamic_cast<Gtk::Label*>(&widget);
            if (!found && text && text->get_text().raw() == label && text->is_drawable() &&
                text->get_width() > 0)
                found = text;
        });
        return found;
    }

    Profile work, asleep;
};
} // namespace

TEST_F(SidebarPointerTest, ARealClickOpensAnAwakeSpaceAndIsIgnoredOnASleepingOne) {
    clickGap(row(asleep.id));
    drainMainLoop();
    // Draining first gives a wrongly started switch the chance to show up; checked at once, this
    // would pass too early.
    EXPECT_FALSE(state->transitionPhase());
    clickGap(row(work.id));
    ASSERT_TRUE(runUntil([&] { return state->selectedProfileID() == work.id; }));
}

TEST_F(SidebarPointerTest, TheBadgeUnderThePointerSleepsTheSpaceWithoutSelectingIt) {
    auto& r = row(work.id);
    PointerInput::moveTo(r, r.get_width() / 2.0, r.get_height() / 2.0);
    Gtk::Button& badge = r.badge();
    // The badge shows once the row is hovered and has its place from the next layout: aimed at
    // before that, the click lands where an unplaced badge would be.
    ASSERT_TRUE(runUntil([&] { return r.hovered() && badge.get_mapped() && badge.get_width() > 0; }));
    PointerInput::click(badge, badge.get_width() / 2.0, badge.get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return record(work.id)->isSleeping; }));
    drainMainLoop();
    EXPECT_FALSE(state->transitionPhase());
    EXPECT_FALSE(state->selectedProfileID());
    EXPECT_TRUE(stored()[0].isSleeping);
}

TEST_F(SidebarPointerTest, ASecondaryClickOpensTheMenuWhoseItemsAct) {
    auto& r = row(asleep.id);
    PointerInput::secondaryClick(r, r.get_width() * 0.7, r.get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return r.menu().popover() && r.menu().popover()->get_mapped(); }));
    Gtk::Widget* wake = nullptr;
    // A mapped popover may not have laid out its labels yet, so the item gets its own wait.
    ASSERT_TRUE(runUntil([&] { return (wake = menuItem(*r.menu().popover(), "Wake")) != nullptr; }));
    PointerInput::click(*wake, wake->get_width() / 2.0, wake->get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return !record(asleep.id)->isSleeping; }));
    EXPECT_FALSE(stored()[1].isSleeping);
    EXPECT_TRUE(runUntil([&] { return !r.menu().popover()->get_visible(); }));
}

TEST_F(SidebarPointerTest, OnlyTheRowUnderThePointerLightsAfterAnotherRowsMenuCloses) {
    auto& first = row(work.id);
    auto& second = row(asleep.id);
    // The first row holds the keyboard's focus, as after a Tab to it.
    first.grab_focus();
    ASSERT_TRUE(first.has_focus());
    PointerInput::moveTo(first, first.get_width() / 2.0, first.get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return first.hovered(); }));
    // Left for a bare stretch of the sidebar.
    PointerInput::moveTo(*sidebar, sidebar->get_width() / 2.0, sidebar->get_height() * 0.6);
    ASSERT_TRUE(runUntil([&] { return !first.hovered(); }));

    PointerInput::secondaryClick(second, second.get_width() * 0.7, second.get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return second.menu().popover() && second.menu().popover()->get_mapped(); }));
    KeyInput::press(window, {XK_Escape});
    ASSERT_TRUE(runUntil([&] { return !second.menu().popover()->get_visible(); }));
    // The pointer is where it was, over the second row: that one is lit again, the first is not,
    // neither by a hover nor by the focus ring the key would show on it.
    ASSERT_TRUE(runUntil([&] { return second.hovered(); }));
    drainMainLoop();
    EXPECT_FALSE(first.hovered()) << "the row the pointer left lit up again";
    EXPECT_FALSE(first.badge().get_visible());
    EXPECT_FALSE(first.has_visible_focus()) << "the row the pointer left shows the focus ring";
    EXPECT_TRUE(second.has_focus()) << "the focus stays with the row whose menu it was";
}
