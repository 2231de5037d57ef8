/*
 * Launches the sidebar with stored spaces and groups, drives its rows by clicks, hover, badges and
 * menu actions, and checks what the widgets show and what was stored. Tests name a space by id,
 * and a lookup finds its widget in the ungrouped list or under a group, since a move or a change
 * of look puts the space in another widget. Results are read on three sides: the widget, the live
 * record in the profile manager, and the list read back from the preferences. A launch has to come
 * before any lookup, and a switch of space is waited for through the main loop.
 */
#include "SidebarFixture.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/Palette.h"
#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceMenu.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "Views/Sidebar/StatusDot.h"

namespace {
class SpaceRowTest : public SidebarFixture {
protected:
    // The row or dot of the space, wherever the sidebar lists it.
    Gtk::Widget* rowWidget(const Uuid& id) {
        // The ungrouped list is asked first, then the members of the group rows. Null means that
        // no list shows the space, which the delete test relies on.
        if (auto* row = sidebar->spaceList().ungrouped().rowOf(id))
            return row;
        for (auto* group : sidebar->spaceList().groupRows())
            if (auto* row = group->members().rowOf(id))
                return row;
        return nullptr;
    }
    // Works in the full look only: the compact look lists CompactDot widgets, for which the cast
    // gives null and the expectation fails.
    LiquidSpaceRow& row(const Uuid& id) {
        auto* found = dynamic_cast<LiquidSpaceRow*>(rowWidget(id));
        EXPECT_TRUE(found);
        return *found;
    }
    CompactDot& dot(const Uuid& id) {
        auto* found = dynamic_cast<CompactDot*>(rowWidget(id));
        EXPECT_TRUE(found);
        return *found;
    }
    // The ids of the ungrouped list's rows, in order.
    std::vector<Uuid> ungroupedIds() {
        std::vector<Uuid> ids;
        // Dots fail the cast and are skipped, so in the compact look the result would be empty
        // however many spaces are listed.
        for (auto* widget : sidebar->spaceList().ungrouped().rows())
            if (auto* r = dynamic_cast<LiquidSpaceRow*>(widget))
                ids.push_back(r->spaceID());
        return ids;
    }
    // A click on the row; true when it started a switch.
    bool clickStartsSwitch(Gtk::Widget& widget) {
        // A full row goes through the fixture's click; a dot is pressed like a button, and the
        // press itself has to succeed.
        if (auto* r = dynamic_cast<LiquidSpaceRow*>(&widget))
            click(*r);
        else
            EXPECT_TRUE(press(widget));
        // Read before the main loop is drained, so the answer tells what the click itself set off
        // and not how far the switch has got since.
        bool started = state->transitionPhase();
        drainMainLoop();
        return started;
    }
    // No target and an empty target are different calls: without one the action gets no parameter,
    // while "" is sent as a string, which "space.move" takes as no group. The expectation also
    // fails when the row has no such action.
    static void act(Gtk::Widget& row, const char* action,
                    const std::optional<std::string>& target = std::nullopt) {
        if (target)
            EXPECT_TRUE(row.activate_action(action, Glib::Variant<Glib::ustring>::create(*target)));
        else
            EXPECT_TRUE(row.activate_action(action));
    }
    // The menu's items as "label" lines, a submenu's items as "parent/label", sections split by "--".
    static std::vector<std::string> items(const Glib::RefPtr<Gio::MenuModel>& menu,
                                          const std::string& prefix = "") {
        // Walks the menu depth first. Sections of Open and Move to Group (holding None), then
        // Sleep, then Delete give "Open", "Move to Group", "Move to Group/None", "--", "Sleep",
        // "--", "Delete".
        std::vector<std::string> found;
        for (int i = 0; i < menu->get_n_items(); ++i) {
            if (auto section = menu->get_item_link(i, Gio::MenuModel::Link::SECTION)) {
                // The separator goes between sections only: with nothing found yet at this level,
                // the first section adds none.
                if (!found.empty())
                    found.push_back("--");
                auto inner = items(section, prefix);
                found.insert(found.end(), inner.begin(), inner.end());
                // A section entry stands for its items alone, so no label or submenu is read for
                // it. Its items keep the prefix of the menu around them.
                continue;
            }
            auto value =
                menu->get_item_attribute(i, Gio::MenuModel::Attribute::LABEL, Glib::VARIANT_TYPE_STRING);
            std::string label =
                Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(value).get().raw();
            found.push_back(prefix + label);
            if (auto submenu = menu->get_item_link(i, Gio::MenuModel::Link::SUBMENU)) {
                // The prefix is rebuilt from this label alone, so an item two submenus deep would
                // carry just its nearest parent's name.
                auto inner = items(submenu, label + "/");
                found.insert(found.end(), inner.begin(), inner.end());
            }
        }
        return found;
    }
    // The popover is asked for after openMenu, since the menu is built on opening. A missing one
    // fails the expectation and gives an empty list.
    std::vector<std::string> openMenuItems(LiquidSpaceRow& r) {
        r.openMenu(10, 10);
        auto* popover = r.menu().popover();
        EXPECT_TRUE(popover);
        return popover ? items(popover->menu()) : std::vector<std::string>{};
    }

    static bool hasFills(const Surface& surface) { return !surface.fills().empty(); }
};

// A space with two saved tabs, awake.
Profile spaceWithTabs(const std::string& name) {
    Profile space = storedSpace(name);
    space.savedTabs = {{Uuid::random(), "https://a.example/", "A"},
                       {Uuid::random(), "https://b.example/", "B"}};
    space.activeTabId = space.savedTabs[1].id;
    return space;
}
} // namespace

TEST_F(SpaceRowTest, AClickOnAnAwakeRowOpensItThroughTheSwitchAndASleepingOneIgnoresIt) {
    auto work = storedSpace("Work"), asleep = storedSpace("Asleep", "#F59A29", true);
    launch({work, asleep});
    for (SidebarMode mode : {SidebarMode::expanded, SidebarMode::compact}) {
        SCOPED_TRACE(std::string(SidebarModes::rawValue(mode)));
        setMode(mode);
        // The sleeping row is clicked twice in each look: here with no space selected, and below
        // with Work selected, so neither state lets the click through.
        EXPECT_FALSE(clickStartsSwitch(*rowWidget(asleep.id)));
        EXPECT_NE(state->selectedProfileID(), asleep.id);
        EXPECT_TRUE(clickStartsSwitch(*rowWidget(work.id)));
        ASSERT_TRUE(runUntil([&] { return state->selectedProfileID() == work.id; }));
        EXPECT_FALSE(clickStartsSwitch(*rowWidget(work.id))) << "the selected space is not switched to again";
        EXPECT_FALSE(clickStartsSwitch(*rowWidget(asleep.id)));
        EXPECT_EQ(state->selectedProfileID(), work.id);
        // Without this the compact pass would begin with Work still selected, and its first click
        // on Work would start no switch.
        pick(Uuid::random()); // away again, to an id that names no space
    }
    // "Open" switches whatever the space's sleep.
    setMode(SidebarMode::expanded);
    act(row(asleep.id), "space.open");
    ASSERT_TRUE(runUntil([&] { return state->selectedProfileID() == asleep.id; }));
}

TEST_F(SpaceRowTest, TheRowShowsItsSpaceAsItIsNow) {
    auto persistent = storedSpace("Keep", "#22B8CF"),
         incognito = storedSpace("Private", "#F59A29", false, false),
         asleep = storedSpace("Nap", "#FF0000", true, true);
    launch({persistent, incognito, asleep});
    // The status and dot colour expected of a space. "Nap" is stored both persistent and asleep,
    // so its "Sleeping" and the fainter gray at 0.25 show that sleep takes precedence over
    // persistence.
    struct Case {
        Uuid id;
        const char* status;
        Gdk::RGBA dot;
    };
    for (const auto& c : {Case{persistent.id, "Persistent", atOpacity(Palette::mivoGreen, 0.5)},
                          Case{incognito.id, "Incognito", atOpacity(Palette::mivoOrange, 0.5)},
                          Case{asleep.id, "Sleeping", atOpacity(SpaceAvatar::gray, 0.25)}}) {
        EXPECT_EQ(row(c.id).status().get_text(), c.status);
        EXPECT_EQ(row(c.id).statusDot().color(), c.dot) << c.status;
    }
    EXPECT_EQ(row(persistent.id).name().get_text(), "Keep");
    EXPECT_EQ(row(asleep.id).avatar().symbol().symbol(), "moon.zzz.fill");
    EXPECT_EQ(row(persistent.id).avatar().symbol().symbol(), "globe");

    // Selected and awake: every selection mark, in the accent.
    pick(persistent.id);
    auto& lit = row(persistent.id);
    EXPECT_TRUE(lit.lit());
    EXPECT_TRUE(lit.orb().get_visible());
    EXPECT_EQ(lit.orb().color(), hexToColor("#22B8CF"));
    EXPECT_TRUE(lit.avatar().marked());
    EXPECT_EQ(lit.markOpacity(), 1) << "the lit background";
    EXPECT_TRUE(lit.name().has_css_class("selected"));
    EXPECT_TRUE(lit.badge().get_visible()) << "the selected row shows its badge";
    EXPECT_EQ(lit.badgeSymbol().symbol(), "moon.fill");

    // Selected and asleep: none of them, a bold faint name, the wake badge.
    pick(asleep.id);
    // The row held from before the new pick has to give its marks up in place when the selection
    // leaves it.
    EXPECT_FALSE(lit.lit());
    EXPECT_FALSE(lit.orb().get_visible());
    auto& nap = row(asleep.id);
    EXPECT_TRUE(nap.selected());
    EXPECT_FALSE(nap.lit());
    EXPECT_FALSE(nap.orb().get_visible());
    EXPECT_FALSE(nap.avatar().marked());
    EXPECT_EQ(nap.markOpacity(), 0);
    EXPECT_FALSE(hasFills(nap));
    EXPECT_TRUE(nap.name().has_css_class("selected"));
    EXPECT_TRUE(nap.name().has_css_class("sleeping"));
    EXPECT_TRUE(nap.badge().get_visible());
    EXPECT_EQ(nap.badgeSymbol().symbol(), "bolt.fill");
    EXPECT_EQ(nap.badgeSymbol().color(), atOpacity(Palette::mivoGreen, 0.7));

    // In the compact look the selected sleeping space's dot still glows.
    setMode(SidebarMode::compact);
    // The compact look has dots in place of rows, so the spaces are looked up anew instead of
    // through the row references above.
    EXPECT_TRUE(dot(asleep.id).avatar().marked());
    EXPECT_FALSE(dot(persistent.id).avatar().marked());
}

TEST_F(SpaceRowTest, HoverShowsTheBadgeAndOnlyAnAwakeRowLightsUp) {
    auto work = storedSpace("Work"), asleep = storedSpace("Asleep", "#F59A29", true);
    launch({work, asleep});
    auto& awake = row(work.id);
    auto& nap = row(asleep.id);
    // Neither hovered nor selected, so there is no badge yet; this is the state the row returns to
    // once the pointer leaves.
    EXPECT_FALSE(awake.badge().get_visible());
    hover(awake, true);
    EXPECT_TRUE(awake.badge().get_visible());
    EXPECT_TRUE(hasFills(awake));
    hover(nap, true);
    EXPECT_TRUE(nap.badge().get_visible());
    EXPECT_FALSE(hasFills(nap)) << "a sleeping row never lights up";

    // The badge sleeps the space and selects nothing; it leaves with the pointer.
    ASSERT_TRUE(press(awake.badge()));
    EXPECT_TRUE(record(work.id)->isSleeping);
    EXPECT_FALSE(state->transitionPhase());
    EXPECT_FALSE(state->selectedProfileID());
    EXPECT_EQ(awake.badgeSymbol().symbol(), "bolt.fill");
    hover(awake, false);
    EXPECT_FALSE(awake.badge().get_visible());
    ASSERT_TRUE(press(nap.badge()));
    EXPECT_FALSE(record(asleep.id)->isSleeping);
    // Stored in launch order: Work at 0 now sleeps and Asleep at 1 is awake, so the two badges
    // have swapped their states in the store too.
    EXPECT_TRUE(stored()[1].isSleeping == false && stored()[0].isSleeping);
}

TEST_F(SpaceRowTest, TheMenuIsBuiltWhenItOpensFromTheGroupsAsTheyAreThen) {
    auto work = storedSpace("Work");
    launch({work});
    EXPECT_EQ(openMenuItems(row(work.id)),
              (std::vector<std::string>{"Open", "Move to Group", "Move to Group/None", "--", "Sleep", "--",
                                        "Delete"}));
    // A single underscore in a menu label marks a mnemonic, so a literal one is doubled:
    // "my_group" is listed as "my__group".
    profiles->addGroup("my_group", "folder.fill");
    profiles->addGroup("Clients", "");
    EXPECT_EQ(
        openMenuItems(row(work.id)),
        (std::vector<std::string>{"Open", "Move to Group", "Move to Group/None", "Move to Group/my__group",
                                  "Move to Group/Clients", "--", "Sleep", "--", "Delete"}));
    profiles->toggleSleep(work.id);
    auto asleep = openMenuItems(row(work.id));
    // The list ends in the sleep item, "--" and "Delete", so with its nine entries size - 3 is
    // index 6, the item that now reads "Wake".
    EXPECT_EQ(asleep.at(asleep.size() - 3), "Wake");
    // Each underscore is doubled on its own: one becomes two, and a pair becomes four.
    EXPECT_EQ(SpaceMenu::menuLabel("a_b__c"), "a__b____c");
}

TEST_F(SpaceRowTest, EachMenuActionChangesTheStoredList) {
    auto clients = sidebarGroup("Clients");
    auto work = spaceWithTabs("Work"), other = storedSpace("Other");
    launch({work, other}, {clients});

    // The row is looked up again for each action, because a move takes the space from one list's
    // widgets to another's.
    act(row(work.id), "space.move", clients.id.string());
    EXPECT_EQ(stored()[0].groupID, clients.id);
    EXPECT_TRUE(sidebar->spaceList().groupRow(clients.id)->members().rowOf(work.id)) << "listed in its group";
    EXPECT_FALSE(sidebar->spaceList().ungrouped().rowOf(work.id));

    act(row(work.id), "space.move", "");
    EXPECT_EQ(stored()[0].groupID, std::nullopt);
    // Choosing where it is already stores the list again.
    home.preferences().setData(ProfileManager::storageKey, "stale");
    act(row(work.id), "space.move", "");
    EXPECT_EQ(stored().size(), 2u);

    act(row(work.id), "space.sleep");
    EXPECT_TRUE(stored()[0].isSleeping);
    EXPECT_EQ(stored()[0].savedTabs.size(), 2u);
    act(row(work.id), "space.sleep");
    EXPECT_FALSE(stored()[0].isSleeping);
    // Awake again, the space has a view model; a sleeping one has none, as the next test checks.
    EXPECT_TRUE(profiles->viewModels().count(work.id));

    // Selected first, so that there is a selection the deletion could disturb. Afterwards the
    // selected id still names the deleted space.
    pick(work.id);
    act(row(work.id), "space.delete");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].id, other.id);
    EXPECT_FALSE(rowWidget(work.id));
    EXPECT_EQ(state->selectedProfileID(), work.id) << "the row changes no selection";
}

TEST_F(SpaceRowTest, ARowActsOnTheSpaceAsItIsNowNotAsItWasShown) {
    auto clients = sidebarGroup("Clients");
    auto work = spaceWithTabs("Work");
    launch({work}, {clients});
    auto& shownRow = row(work.id);
    hover(shownRow, true);
    // Asleep from its badge, then moved to a group at once: it stays asleep with its tabs.
    ASSERT_TRUE(press(shownRow.badge()));
    // The same row acts twice in a row. Were it to write back the space as first shown, the move
    // would store it awake again and undo the badge.
    act(shownRow, "space.move", clients.id.string());
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_TRUE(stored()[0].isSleeping);
    EXPECT_EQ(stored()[0].savedTabs, record(work.id)->savedTabs);
    EXPECT_EQ(stored()[0].savedTabs.size(), 2u);
    EXPECT_EQ(stored()[0].groupID, clients.id);
    EXPECT_FALSE(profiles->viewModels().count(work.id));

    // Renamed elsewhere, then moved out: the new name stays.
    auto& grouped = row(work.id);
    Profile renamed = *record(work.id);
    renamed.name = "Renamed";
    profiles->updateProfile(renamed);
    act(grouped, "space.move", "");
    EXPECT_EQ(stored()[0].name, "Renamed");
    EXPECT_TRUE(stored()[0].isSleeping);
}

TEST_F(SpaceRowTest, ARenameElsewhereKeepsTheRowWithItsHoverAndOpenMenu) {
    auto work = storedSpace("Work"), other = storedSpace("Other");
    launch({work, other});
    // The address is kept to compare later: equal text would not tell a kept row from a new one.
    auto* before = &row(work.id);
    hover(*before, true);
    before->openMenu(5, 5);
    ASSERT_TRUE(before->menu().popover());
    // Windows of the tests running beside this one take the focus, which closes a menu that hides
    // itself then; here only the sidebar may close it.
    before->menu().popover()->set_autohide(false);
    ASSERT_TRUE(runUntil([&] { return before->menu().popover()->get_visible(); }));

    Profile renamed = *record(work.id);
    renamed.name = "Renamed";
    profiles->updateProfile(renamed);
    profiles->addProfile("New", "", true, "globe", std::nullopt, "#7B5CFA");
    // Drained first, so that a rebuild or a closing menu still waiting in the loop would show in
    // the checks below.
    drainMainLoop();
    EXPECT_EQ(&row(work.id), before) << "the row is kept, not made again";
    EXPECT_EQ(before->name().get_text(), "Renamed");
    EXPECT_TRUE(before->hovered());
    EXPECT_TRUE(before->badge().get_visible());
    EXPECT_TRUE(before->menu().popover()->get_visible());
    EXPECT_EQ(ungroupedIds().size(), 3u);

    // Reordered elsewhere: the rows follow, each kept.
    auto* otherRow = &row(other.id);
    // Takes the space at index 1 to the front: Work, Other, New becomes Other, Work, New.
    profiles->moveProfiles({1}, 0);
    EXPECT_EQ(ungroupedIds().at(0), other.id);
    EXPECT_EQ(&row(other.id), otherRow);
    EXPECT_EQ(&row(work.id), before);
    // With autohide off the menu does not close by itself, so it is closed here before the test
    // ends.
    before->menu().popover()->popdown();
}

TEST_F(SpaceRowTest, ASpaceOfNoExistingGroupIsListedWithTheUngroupedAndKeepsItsGroup) {
    auto clients = sidebarGroup("Clients");
    auto dangling = storedSpace("Dangling"), filed = storedSpace("Filed"), loose = storedSpace("Loose");
    dangling.groupID = Uuid::random();
    filed.groupID = clients.id;
    struct Case {
        const char* name;
        std::optional<std::string> groupsText;
        std::vector<Uuid> ungrouped;
        bool heading;
    };
    // With Clients readable, Filed goes under its group, leaving two ungrouped spaces below a
    // heading. With the list unreadable there is no group at all, so all three are ungrouped and
    // the heading is hidden.
    const Case cases[] = {
        {"a dangling group id", *ProfileCoding::encodeGroups({clients}), {dangling.id, loose.id}, true},
        {"a group list that does not decode",
         std::string("{not a list"),
         {dangling.id, filed.id, loose.id},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        close();
        launch({dangling, filed, loose}, {}, c.groupsText);
        std::string storedText = *home.preferences().data(ProfileManager::storageKey);
        EXPECT_EQ(ungroupedIds(), c.ungrouped);
        EXPECT_EQ(shown(sidebar->spaceList().ungroupedHeading()), c.heading);
        EXPECT_EQ(sidebar->spaceCount().get_text(), "3");
        // Its stored group id is not rewritten by showing it, nor by acting on another space.
        act(row(loose.id), "space.sleep");
        // Sleeping Loose stores the list with the other spaces in it, so a group id dropped or
        // replaced while showing them would turn up here.
        EXPECT_EQ(stored()[0].groupID, dangling.groupID);
        EXPECT_EQ(stored()[1].groupID, filed.groupID);
        act(row(loose.id), "space.sleep");
        EXPECT_NE(storedText, "");
        setMode(SidebarMode::compact);
        EXPECT_TRUE(dynamic_cast<CompactDot*>(sidebar->spaceList().ungrouped().rowOf(dangling.id)));
        // Back to the full look, because the next pass reads its rows as LiquidSpaceRow.
        setMode(SidebarMode::expanded);
    }
}

TEST_F(SpaceRowTest, AGroupRowListsItsMembersAndFolds) {
    auto clients = sidebarGroup("Clients"), empty = sidebarGroup("Empty", "");
    auto a = storedSpace("A"), b = storedSpace("B"), loose = storedSpace("Loose");
    a.groupID = clients.id;
    b.groupID = clients.id;
    // Loose is stored between A and B, so the group has to gather members that are not neighbours
    // and keep their order.
    launch({a, loose, b}, {clients, empty});
    auto groups = sidebar->spaceList().groupRows();
    ASSERT_EQ(groups.size(), 2u);
    GroupRow& first = *groups[0];
    EXPECT_EQ(first.name().get_text(), "Clients");
    EXPECT_EQ(first.count().get_text(), "2");
    EXPECT_TRUE(first.symbol().get_visible());
    EXPECT_EQ(groups[1]->count().get_text(), "0");
    EXPECT_FALSE(groups[1]->symbol().get_visible()) << "a group without a symbol shows none";
    ASSERT_EQ(first.members().rows().size(), 2u);
    EXPECT_EQ(dynamic_cast<LiquidSpaceRow*>(first.members().rows()[0])->spaceID(), a.id);

    ASSERT_TRUE(press(first.header()));
    EXPECT_FALSE(first.expanded());
    EXPECT_FALSE(shown(first.members()));
    // Folding has to carry over to the compact look, where the header is hidden and could not be
    // pressed to unfold the group.
    setMode(SidebarMode::compact);
    EXPECT_FALSE(shown(first.header()));
    EXPECT_FALSE(shown(first.members())) << "folded in the full look, its dots stay hidden";
    setMode(SidebarMode::expanded);
    ASSERT_TRUE(press(first.header()));
    EXPECT_TRUE(shown(first.members()));

    // A group deleted elsewhere: its spaces move to the ungrouped list; the selection stays.
    pick(a.id);
    profiles->removeGroup(clients.id);
    // The group rows are asked for again, since the vector and the reference above were taken
    // before the removal. Only Empty is left.
    EXPECT_EQ(sidebar->spaceList().groupRows().size(), 1u);
    EXPECT_TRUE(sidebar->spaceList().ungrouped().rowOf(a.id));
    EXPECT_EQ(state->selectedProfileID(), a.id);
}
