#include "SidebarFixture.h"

#include "Views/Kit/ContextMenu.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"

#include <gtk/gtk.h>

#include <cmath>
#include <functional>

namespace {
// An open context menu stays by its row when the row moves: a row above it goes or a group above
// it folds.
class RowMenuPlaceTest : public SidebarFixture {
protected:
    // Where the widget's top is in the window.
    double topInWindow(Gtk::Widget& widget) {
        graphene_point_t origin = GRAPHENE_POINT_INIT(0, 0), at;
        EXPECT_TRUE(gtk_widget_compute_point(widget.gobj(), GTK_WIDGET(window.gobj()), &origin, &at));
        return at.y;
    }
    // Where the menu's own window is, below the top of the main window.
    static int menuTop(ContextMenu& menu) {
        return gdk_popup_get_position_y(GDK_POPUP(gtk_native_get_surface(GTK_NATIVE(menu.gobj()))));
    }
    // Opens the menu, moves the row, and expects the menu to have moved as far.
    void expectFollows(Gtk::Widget& row, const std::function<ContextMenu*()>& open,
                       const std::function<void()>& move) {
        ContextMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        // Windows of the tests running beside this one take the focus, which closes a menu that
        // hides itself then; here only the test may close it. The menu is made at its first
        // opening, and opened again once it no longer hides itself.
        menu->popdown();
        menu->set_autohide(false);
        ASSERT_EQ(open(), menu);
        ASSERT_TRUE(runUntil([&] { return menu->get_mapped(); }));
        drainMainLoop();
        double rowBefore = topInWindow(row);
        int menuBefore = menuTop(*menu);

        move();
        ASSERT_TRUE(runUntil([&] { return topInWindow(row) < rowBefore - 10; }));
        int moved = static_cast<int>(std::lround(topInWindow(row) - rowBefore));
        EXPECT_TRUE(runUntil([&] { return menuTop(*menu) == menuBefore + moved; }))
            << "the menu stayed at " << menuTop(*menu) << " while its row moved " << moved << " from "
            << menuBefore;
        EXPECT_TRUE(menu->get_visible());
        menu->popdown();
    }
};
} // namespace

TEST_F(RowMenuPlaceTest, ASpaceRowsMenuFollowsTheRowWhenARowAboveGoes) {
    auto first = storedSpace("First"), second = storedSpace("Second"), third = storedSpace("Third");
    launch({first, second, third});
    auto& row = *dynamic_cast<LiquidSpaceRow*>(sidebar->spaceList().ungrouped().rowOf(third.id));
    expectFollows(
        row,
        [&] {
            row.openMenu(5, 5);
            return row.menu().popover();
        },
        [&] { profiles->removeProfile({0}); });
}

TEST_F(RowMenuPlaceTest, AGroupRowsMenuFollowsTheRowWhenAGroupAboveFolds) {
    auto clients = sidebarGroup("Clients"), team = sidebarGroup("Team");
    auto a = storedSpace("A"), b = storedSpace("B");
    a.groupID = clients.id;
    b.groupID = clients.id;
    launch({a, b}, {clients, team});
    GroupRow& above = *sidebar->spaceList().groupRow(clients.id);
    GroupRow& row = *sidebar->spaceList().groupRow(team.id);
    expectFollows(
        row,
        [&] {
            row.openMenu(10, 5);
            return row.popover();
        },
        [&] { above.toggle(); });
}
