#include "SidebarFixture.h"

#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtk/gtk.h>

// The rename field lies inside the header that folds the group: a real click in it places the
// text cursor and leaves the group and the rename as they were.
class GroupRenamePointerTest : public SidebarFixture {};

TEST_F(GroupRenamePointerTest, AClickInTheRenameFieldPlacesTheCursorThere) {
    ASSERT_TRUE(XDisplay::waitForWindowManager());
    realPointer = true;
    ProfileGroup clients = sidebarGroup("Clients");
    Profile member = storedSpace("Member");
    member.groupID = clients.id;
    launch({member}, {clients});
    GroupRow& row = *sidebar->spaceList().groupRow(clients.id);
    EXPECT_TRUE(gtk_widget_activate_action(GTK_WIDGET(row.gobj()), "group.rename", nullptr));
    Gtk::Entry& field = row.renameField();
    ASSERT_TRUE(runUntil([&] { return field.get_mapped() && field.get_width() > 0; }));
    field.select_region(0, -1);

    // In the middle of the name: the whole name selected at first, the click leaves a cursor.
    PointerInput::click(field, field.get_width() / 8.0, field.get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] {
        int start = 0, end = 0;
        return !field.get_selection_bounds(start, end) && field.get_position() > 0;
    }));
    drainMainLoop();
    EXPECT_TRUE(row.renaming());
    EXPECT_TRUE(row.expanded());
    auto* focus = window.get_focus();
    EXPECT_TRUE(focus && focus->is_ancestor(field));
}
