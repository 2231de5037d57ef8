/*
 * Drives the sidebar's group rows through their real actions, menu and header presses, then checks
 * both the widgets and what reached the preferences. Each test starts from two stored groups, the
 * first holding one space and the second empty, plus one ungrouped space. Changes come either from
 * the row, through an action or a typed name, or straight from the space manager, and the rows are
 * expected to follow. Stored data is decoded afresh at each check, so a change that stayed in
 * memory would show.
 */
#include "SidebarFixture.h"

#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"

#include <gtk/gtk.h>

namespace {
class GroupRowTest : public SidebarFixture {
protected:
    // The group ID has to be set before launch, which encodes the spaces into the preferences and
    // builds the manager from them. The order given here is relied on later: the member is space
    // 0, and the groups are 0 and 1.
    void SetUp() override {
        member = storedSpace("Member");
        member.groupID = clients.id;
        loose = storedSpace("Loose");
        launch({member, loose}, {clients, team});
    }
    // Looks the row up by ID, so an outdated copy of a group still finds it. The group must have a
    // row, since the result is dereferenced unchecked.
    GroupRow& row(const ProfileGroup& group) { return *sidebar->spaceList().groupRow(group.id); }
    static void act(Gtk::Widget& widget, const char* action) {
        EXPECT_TRUE(gtk_widget_activate_action(widget.gobj(), action, nullptr)) << action;
    }
    std::vector<ProfileGroup> storedGroups() {
        return ProfileCoding::decodeGroups(*home.preferences().data(ProfileManager::groupsKey)).value();
    }
    // The undecoded text, for comparing before and after a step that must leave the stored groups
    // unchanged.
    std::string storedGroupsText() { return *home.preferences().data(ProfileManager::groupsKey); }
    std::vector<std::string> memberNames(GroupRow& r) {
        std::vector<std::string> names;
        // Rows of another type are skipped by the cast, so the result holds just the names of
        // spaces, in display order.
        for (auto* widget : r.members().rows())
            if (auto* space = dynamic_cast<LiquidSpaceRow*>(widget))
                names.push_back(space->name().get_text());
        return names;
    }
    // The keyboard focus is in the widget or one of its parts (a field's text).
    bool focusedIn(Gtk::Widget& widget) {
        auto* focus = window.get_focus();
        return focus && (focus == &widget || focus->is_ancestor(widget));
    }
    // Typing in the open field and pressing Return, which the field reports as its activation.
    static void renameTo(GroupRow& r, const std::string& text) {
        r.renameField().set_text(text);
        g_signal_emit_by_name(r.renameField().gobj(), "activate");
    }

    // One group has a symbol and the other an empty one, so both header forms are on screen. The
    // IDs are made before SetUp runs, which needs them for the member.
    ProfileGroup clients = sidebarGroup("Clients", "briefcase.fill");
    ProfileGroup team = sidebarGroup("Team", "");
    Profile member, loose;
};
} // namespace

TEST_F(GroupRowTest, AGroupIsMadeRenamedInPlaceCollapsedAndDeletedWithItsSpacesUngrouped) {
    profiles->addGroup("Fresh", "star.fill");
    // A copy, so the ID stays usable however the manager's list changes; the new group is expected
    // last.
    const ProfileGroup fresh = profiles->groups().back();
    ASSERT_NE(sidebar->spaceList().groupRow(fresh.id), nullptr);
    GroupRow& made = row(fresh);
    EXPECT_TRUE(made.expanded());
    EXPECT_EQ(std::string(made.count().get_text()), "0");
    EXPECT_TRUE(made.members().rows().empty());
    EXPECT_EQ(row(team).symbol().get_visible(), false) << "a group without a symbol shows none";

    // The menu renames, then deletes.
    GroupRow& r = row(clients);
    auto menu = GroupRow::menu();
    // The two entries are sections with the item inside, so each label is read through the section
    // link. Stopping here on a wrong count keeps the loop within the model.
    ASSERT_EQ(menu->get_n_items(), 2);
    std::vector<std::string> labels;
    for (int section = 0; section < 2; ++section) {
        auto items = menu->get_item_link(section, Gio::MenuModel::Link::SECTION);
        auto label =
            items->get_item_attribute(0, Gio::MenuModel::Attribute::LABEL, Glib::VARIANT_TYPE_STRING);
        labels.push_back(Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(label).get());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Rename Group", "Delete Group"}));
    auto* secondary = controller<Gtk::GestureClick>(r.header(), GDK_BUTTON_SECONDARY);
    ASSERT_NE(secondary, nullptr);
    g_signal_emit_by_name(secondary->gobj(), "pressed", 1, 10.0, 5.0);
    ASSERT_NE(r.popover(), nullptr);
    EXPECT_TRUE(runUntil([&] { return r.popover()->get_mapped(); }));
    r.popover()->popdown();

    act(r, "group.rename");
    ASSERT_TRUE(r.renaming());
    EXPECT_TRUE(shown(r.renameField()));
    // Checked by opacity, not visibility: a widget at opacity 0 still takes its room in the
    // layout.
    EXPECT_EQ(r.name().get_opacity(), 0.0);
    EXPECT_EQ(std::string(r.renameField().get_text()), "Clients");
    EXPECT_TRUE(runUntil([&] { return focusedIn(r.renameField()); }));
    // White space goes from both ends, the line break included, and the icon must survive the
    // rename.
    renameTo(r, "  Key Clients\n");
    EXPECT_FALSE(r.renaming());
    EXPECT_EQ(r.name().get_opacity(), 1.0);
    EXPECT_EQ(std::string(r.name().get_text()), "Key Clients");
    EXPECT_EQ(storedGroups()[0].name, "Key Clients");
    EXPECT_EQ(storedGroups()[0].icon, "briefcase.fill");

    // Folding shows and stores nothing but the chevron's turn.
    std::string before = storedGroupsText();
    ASSERT_TRUE(press(r.header()));
    EXPECT_FALSE(r.expanded());
    EXPECT_FALSE(shown(r.members()));
    EXPECT_EQ(std::string(r.count().get_text()), "1");
    EXPECT_EQ(storedGroupsText(), before);
    ASSERT_TRUE(press(r.header()));
    EXPECT_TRUE(shown(r.members()));
    EXPECT_EQ(memberNames(r), std::vector<std::string>{"Member"});

    // Deleting keeps the member, now ungrouped in its place, and stores both lists.
    pick(member.id);
    act(r, "group.delete");
    drainMainLoop();
    EXPECT_EQ(sidebar->spaceList().groupRow(clients.id), nullptr);
    // Clients, Team and Fresh made three; without Clients two are left.
    EXPECT_EQ(storedGroups().size(), 2u);
    EXPECT_FALSE(stored()[0].groupID);
    EXPECT_EQ(state->selectedProfileID(), member.id);
    auto ungrouped = sidebar->spaceList().ungrouped().rows();
    ASSERT_EQ(ungrouped.size(), 2u);
    // The member was stored ahead of the loose space, so it comes first once both are ungrouped.
    EXPECT_EQ(dynamic_cast<LiquidSpaceRow*>(ungrouped[0])->spaceID(), member.id);
}

TEST_F(GroupRowTest, ANameOfWhiteSpaceKeepsTheOldNameAndClosesTheField) {
    GroupRow& r = row(clients);
    // Pairs of typed text and resulting name. A no-break space counts as white space, " Partners "
    // is trimmed to "Partners", and a line break between letters stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Clients"},       {"   ", "Clients"},         {"\n", "Clients"}, {" \t\r\n ", "Clients"},
        {"\u00A0", "Clients"}, {" Partners ", "Partners"}, {"A\nB", "A\nB"},
    };
    for (const auto& [typed, expected] : cases) {
        act(r, "group.rename");
        // Taken with the field already open, so the comparison covers just the closing of the
        // rename.
        std::string before = storedGroupsText();
        renameTo(r, typed);
        EXPECT_FALSE(r.renaming()) << '"' << typed << '"';
        EXPECT_EQ(std::string(r.name().get_text()), expected) << '"' << typed << '"';
        EXPECT_EQ(profiles->groups()[0].name, expected);
        // The expected name doubles as the marker for a refused entry, so no accepted case may
        // expect "Clients".
        if (expected == "Clients")
            EXPECT_EQ(storedGroupsText(), before) << "nothing stored for \"" << typed << '"';
        else
            EXPECT_EQ(storedGroups()[0].name, expected);
        // Back to the first name for the next case.
        act(r, "group.rename");
        renameTo(r, "Clients");
    }
}

TEST_F(GroupRowTest, OnlyReturnEndsARenameAndAskingAgainKeepsTheTypedText) {
    GroupRow& r = row(clients);
    act(r, "group.rename");
    r.renameField().set_text("Draft");
    act(r, "group.rename");
    EXPECT_EQ(std::string(r.renameField().get_text()), "Draft");
    // The focus leaving and Escape leave it open.
    sidebar->spaceList().newGroupButton().grab_focus();
    drainMainLoop();
    // The key goes to the entry's inner text widget, the part that handles typing.
    SimulatedInput::pressKey(*r.renameField().get_first_child(), GDK_KEY_Escape);
    EXPECT_TRUE(r.renaming());
    EXPECT_EQ(std::string(r.renameField().get_text()), "Draft");
    EXPECT_EQ(profiles->groups()[0].name, "Clients");
}

TEST_F(GroupRowTest, FoldingAndAnOpenRenameLastAcrossChangesToOtherSpacesAndGroups) {
    // These references are held across every change below; the address comparisons afterwards show
    // that the rows were kept and not rebuilt.
    GroupRow& folded = row(team);
    GroupRow& renaming = row(clients);
    ASSERT_TRUE(press(folded.header()));
    act(renaming, "group.rename");
    renaming.renameField().set_text("Draft");

    profiles->addProfile("New", "", true, "globe", std::nullopt, "#7B5CFA");
    profiles->toggleSleep(loose.id);
    profiles->toggleSleep(member.id);
    // The record is edited as a copy, so the manager sees the move to the other group when it is
    // handed back.
    Profile moved = *record(loose.id);
    moved.groupID = team.id;
    profiles->updateProfile(moved);
    ProfileGroup renamedTeam = profiles->groups()[1];
    renamedTeam.name = "Crew";
    profiles->updateGroup(renamedTeam);
    pick(member.id);
    drainMainLoop();

    EXPECT_EQ(&row(team), &folded);
    EXPECT_EQ(&row(clients), &renaming);
    EXPECT_FALSE(folded.expanded());
    EXPECT_FALSE(shown(folded.members()));
    // Team began empty, and the loose space moved in, so the count goes from 0 to 1 even while
    // folded.
    EXPECT_EQ(std::string(folded.count().get_text()), "1");
    EXPECT_EQ(std::string(folded.name().get_text()), "Crew");
    EXPECT_TRUE(renaming.renaming());
    EXPECT_TRUE(shown(renaming.renameField()));
    EXPECT_EQ(std::string(renaming.renameField().get_text()), "Draft");

    // The compact look has no header; back in the full look the field starts from the stored name.
    setMode(SidebarMode::compact);
    EXPECT_FALSE(shown(renaming.renameField()));
    EXPECT_FALSE(shown(folded.members())) << "a folded group keeps its dots hidden";
    setMode(SidebarMode::expanded);
    EXPECT_TRUE(shown(renaming.renameField()));
    EXPECT_EQ(std::string(renaming.renameField().get_text()), "Clients");
    EXPECT_TRUE(runUntil([&] { return focusedIn(renaming.renameField()); }));
}
