/*
 * Runs a launched sidebar through its modes, buttons, menus and keyboard focus, and checks both
 * what it shows and what it changes. Each test builds its spaces and groups, hands them to
 * `launch`, and only then touches `sidebar`. Input goes in through helpers such as `press`,
 * `pick`, `hover` and `setMode`. Results are read back from the widgets, from `state` and
 * `appState`, or from the stored preferences. Many checks run in both directions, so that a look
 * which fails to go away is caught as well as one which fails to appear.
 */
#include "SidebarFixture.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/Palette.h"
#include "Views/Sidebar/CompactAction.h"
#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidActionPill.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/ModeMenu.h"
#include "Views/Sidebar/SidebarActionBtn.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/MenuRows.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>

namespace {
// Adds two queries over the whole sidebar, so that a test can ask what is on show without knowing
// which part holds it.
class SidebarViewTest : public SidebarFixture {
protected:
    // Only a whole text matches: "New" is not found in "New Group", so each of the two has to be
    // there by itself.
    bool showsText(const std::string& text) {
        auto all = texts(*sidebar);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Counts by `shown`, not by existence, so a look passes whether it hides the other look's rows
    // or has none of them.
    template <typename Row> std::size_t shownRows() {
        auto rows = all<Row>(*sidebar);
        return std::count_if(rows.begin(), rows.end(), [](Row* row) { return shown(*row); });
    }
};
} // namespace

TEST_F(SidebarViewTest, EachModeShowsItsLookAtTheWidthTheRootGivesIt) {
    auto clients = sidebarGroup("Clients");
    auto work = storedSpace("Work"), client = storedSpace("Acme");
    // The group is set before `launch`, whose argument list copies the profiles; a later change to
    // `client` would not reach the sidebar.
    client.groupID = clients.id;
    launch({work, client}, {clients});

    // "UNGROUPED" appears only while there is a group and also a space outside it, which Clients
    // and Work provide.
    const std::vector<std::string> fullOnly = {"MIVO",       "BETA VERSION 1",
                                               "Vault",      "History",
                                               "New",        "SPACES",
                                               "New Group",  "Store Automation",
                                               "Light Mode", "Phone Farm",
                                               "Isolated",   "UNGROUPED",
                                               "Clients",    "Work"};
    struct Case {
        SidebarMode mode;
        int width;
        bool full;
    };
    // One sidebar goes through all three modes in turn, so compact has to take away what expanded
    // showed and overlay has to bring it back.
    for (const auto& [mode, width, full] :
         {Case{SidebarMode::expanded, 236, true}, Case{SidebarMode::compact, 54, false},
          Case{SidebarMode::overlay, 260, true}}) {
        SCOPED_TRACE(std::string(SidebarModes::rawValue(mode)));
        setMode(mode);
        EXPECT_EQ(sidebar->get_width(), width);
        // In compact `full` is false, and each of these texts then has to be absent.
        for (const auto& text : fullOnly)
            EXPECT_EQ(showsText(text), full) << text;
        EXPECT_EQ(shown(sidebar->fullHeader()), full);
        EXPECT_EQ(shown(sidebar->compactHeader()), !full);
        EXPECT_EQ(shown(sidebar->modeMenu()), true);
        for (auto* pill : sidebar->pills())
            EXPECT_EQ(shown(*pill), full);
        for (auto* action : sidebar->compactActions())
            EXPECT_EQ(shown(*action), !full);
        EXPECT_EQ(shown(sidebar->spacesHeading()), full);
        EXPECT_EQ(shown(sidebar->statusLine()), full);
        EXPECT_EQ(shown(sidebar->spaceList().newGroupButton()), full);
        // Every space stays: rows in the full look, dots in the compact one, grouped ones too.
        EXPECT_EQ(shownRows<LiquidSpaceRow>(), full ? 2u : 0u);
        EXPECT_EQ(shownRows<CompactDot>(), full ? 0u : 2u);
        for (auto* button : {&sidebar->storeButton(), &sidebar->lightButton(), &sidebar->farmButton()}) {
            EXPECT_EQ(button->caption().get_visible(), full) << button->label();
            // The limit is for the button without its caption; with the caption on show it may be
            // wider.
            if (!full) {
                EXPECT_LE(button->get_width(), SidebarActionBtn::iconOnlyWidth) << button->label();
            }
        }
        // Nothing inside is wider than the sidebar.
        walk(*sidebar, [&](Gtk::Widget& widget) {
            // Passed over are hidden widgets, the sidebar itself, and whatever sits in another
            // native, such as an open popover: that has a surface of its own and may reach past
            // the sidebar.
            if (!shown(widget) || widget.get_native() != sidebar->get_native() || &widget == sidebar.get())
                return;
            graphene_rect_t bounds;
            // The bounds are relative to the sidebar, so origin plus width is the widget's right
            // edge. The half point allows for fractional layout: at width 54 an edge at 54.5
            // passes and one at 55 does not. A widget whose bounds can't be computed is left out.
            if (gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(sidebar->gobj()), &bounds)) {
                EXPECT_LE(bounds.origin.x + bounds.size.width, width + 0.5) << widget.get_name();
            }
        });
    }
}

TEST_F(SidebarViewTest, TheSpacesCountAndTheUngroupedHeadingFollowModeGroupsAndUngroupedSpaces) {
    struct Case {
        SidebarMode mode;
        bool groups;
        bool ungrouped;
        bool heading;
    };
    // The heading needs all three at once: a full look, a group and an ungrouped space. Each row
    // that expects false lacks exactly one of them.
    const Case cases[] = {
        {SidebarMode::expanded, false, true, false}, {SidebarMode::expanded, true, false, false},
        {SidebarMode::expanded, true, true, true},   {SidebarMode::overlay, true, true, true},
        {SidebarMode::compact, true, true, false},   {SidebarMode::overlay, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SidebarModes::rawValue(c.mode)) + (c.groups ? " groups" : "") +
                     (c.ungrouped ? " ungrouped" : ""));
        // Every case launches anew, so the sidebar of the case before is closed first.
        close();
        auto group = sidebarGroup("Team");
        auto grouped = storedSpace("Grouped"), asleep = storedSpace("Asleep", "#F59A29", true);
        grouped.groupID = group.id;
        asleep.groupID = group.id;
        std::vector<Profile> spaces = {grouped, asleep};
        if (!c.groups) {
            // `spaces` already holds copies made with the group's id, so clearing the id here is
            // not enough; the list is built again from the changed profile.
            grouped.groupID.reset();
            spaces = {grouped};
        }
        // With groups the list holds 2 spaces, or 3 with Loose. Without groups it holds Grouped,
        // now outside any group, and Loose, which makes 2.
        if (c.ungrouped)
            spaces.push_back(storedSpace("Loose"));
        launch(spaces, c.groups ? std::vector<ProfileGroup>{group} : std::vector<ProfileGroup>{});
        setMode(c.mode);
        EXPECT_EQ(shown(sidebar->spaceList().ungroupedHeading()), c.heading);
        // Every space counts, grouped or not, asleep or not.
        EXPECT_EQ(sidebar->spaceCount().get_text().raw(), std::to_string(spaces.size()));
        // Compact hides the count, yet its text, compared just above, still has to be right.
        EXPECT_EQ(shown(sidebar->spaceCount()), c.mode != SidebarMode::compact);
    }

    // With every space deleted the count reads 0.
    while (!profiles->profiles().empty())
        profiles->removeProfile({0});
    // The last case leaves two spaces, so the loop runs twice. The sidebar is not launched again:
    // the count has to follow the deletions by itself.
    EXPECT_EQ(sidebar->spaceCount().get_text(), "0");
}

// There are two different fallbacks: the mivo purple when no space is found for the selection, and
// the system purple when the space is found but its colour can't be read, as with the five digits
// of "#12345".
TEST_F(SidebarViewTest, TheTintIsTheSelectedSpacesAccent) {
    auto work = storedSpace("Work", "#22B8CF"), asleep = storedSpace("Asleep", "#F59A29", true),
         odd = storedSpace("Odd", "#12345");
    launch({work, asleep, odd});
    EXPECT_EQ(sidebar->tint(), Palette::mivoPurple.rgba()) << "no selection";
    EXPECT_EQ(sidebar->statusOrb().color(), Palette::mivoPurple.rgba());
    pick(work.id);
    EXPECT_EQ(sidebar->tint(), hexToColor("#22B8CF"));
    EXPECT_EQ(sidebar->statusOrb().color(), hexToColor("#22B8CF"));
    pick(asleep.id);
    EXPECT_EQ(sidebar->tint(), hexToColor("#F59A29")) << "a sleeping space keeps its colour";
    pick(odd.id);
    EXPECT_EQ(sidebar->tint(), Palette::systemPurple.rgba()) << "a malformed colour is the system purple";
    pick(Uuid::random());
    EXPECT_EQ(sidebar->tint(), Palette::mivoPurple.rgba()) << "an id that names no space";
}

TEST_F(SidebarViewTest, TheActionsPresentTheirPanelsAndSheets) {
    launch({storedSpace("Work")});
    // In the order of the pills and of the compact actions alike, so one index serves both loops.
    const Presentation presented[] = {Presentation::vault, Presentation::history, Presentation::addProfile};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(press(*sidebar->pills()[i]));
        EXPECT_TRUE(state->isPresented(presented[i])) << i;
        // Dismissed again because the compact actions present the same three; left presented, they
        // would let the second loop pass without its presses doing anything.
        state->dismiss(presented[i]);
    }
    ASSERT_TRUE(press(sidebar->spaceList().newGroupButton()));
    EXPECT_TRUE(state->isPresented(Presentation::addGroup));
    state->dismiss(Presentation::addGroup);

    setMode(SidebarMode::compact);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(press(*sidebar->compactActions()[i]));
        EXPECT_TRUE(state->isPresented(presented[i])) << i;
    }
    // The farm opens and stays open however often it is asked; closing it is the farm's.
    ASSERT_TRUE(press(sidebar->farmButton()));
    // If the button toggled, this second press would turn `showPhoneFarm` off again.
    ASSERT_TRUE(press(sidebar->farmButton()));
    EXPECT_TRUE(appState.showPhoneFarm());
    // Unlike the light mode button, this one does not take the active look while its flag is on.
    EXPECT_FALSE(sidebar->farmButton().active());
}

TEST_F(SidebarViewTest, TheLightModeButtonTogglesTheStoredFlagAndShowsIt) {
    launch({storedSpace("Work")});
    struct Look {
        const char* symbol;
        const char* label;
        bool active;
        const char* status;
    };
    const Look off{"leaf.fill", "Light Mode", false, "Isolated"}, on{"moon.fill", "Eco On", true, "Eco Mode"};
    // Holds for the full look only: it ties the dot to the active state, and in compact the dot is
    // hidden even when active.
    auto expectLook = [&](const Look& look) {
        auto& button = sidebar->lightButton();
        EXPECT_EQ(button.symbol().symbol(), look.symbol);
        EXPECT_EQ(button.caption().get_text(), look.label);
        EXPECT_EQ(button.active(), look.active);
        EXPECT_EQ(button.dot().get_visible(), look.active);
        EXPECT_EQ(button.symbol().color(), look.active ? Palette::mivoGreen.rgba() : white(0.4));
        EXPECT_EQ(sidebar->statusText().get_text(), look.status);
    };
    expectLook(off);
    ASSERT_TRUE(press(sidebar->lightButton()));
    EXPECT_TRUE(appState.lightMode());
    // Read through reopened preferences, so the flag has to be stored and not merely set in
    // `appState`.
    EXPECT_EQ(home.reopenPreferences()->boolean("MivoLightMode"), true);
    expectLook(on);
    // The active look holds whether the pointer is over it or not.
    auto activeFill = [&] { return std::get<Gdk::RGBA>(sidebar->lightButton().face().fills().at(0)); };
    // `at` and `std::get` throw if the face has no fill or its first one is not a plain colour,
    // and that fails the test too.
    EXPECT_EQ(activeFill(), atOpacity(Palette::mivoGreen, 0.1));
    hover(sidebar->lightButton(), true);
    EXPECT_EQ(activeFill(), atOpacity(Palette::mivoGreen, 0.1));
    hover(sidebar->lightButton(), false);

    // Icon-only, the active button keeps its colour but shows no dot.
    setMode(SidebarMode::compact);
    EXPECT_FALSE(sidebar->lightButton().dot().get_visible());
    EXPECT_EQ(sidebar->lightButton().symbol().color(), Palette::mivoGreen.rgba());
    setMode(SidebarMode::expanded);
    // The second press undoes the first. The mode is back to expanded by now, as `expectLook`
    // needs.
    ASSERT_TRUE(press(sidebar->lightButton()));
    EXPECT_FALSE(appState.lightMode());
    expectLook(off);
}

TEST_F(SidebarViewTest, TheModeMenuListsTheModesInOrderAndSetsTheWindowsMode) {
    launch({storedSpace("Work")});
    for (SidebarMode current : SidebarModes::all) {
        // The list is read again in each mode, since the current mode must change neither its
        // length nor its order.
        setMode(current);
        auto menu = sidebar->modeMenu().menu();
        ASSERT_EQ(menu->get_n_items(), 3);
        for (int i = 0; i < 3; ++i) {
            auto label =
                menu->get_item_attribute(i, Gio::MenuModel::Attribute::LABEL, Glib::VARIANT_TYPE_STRING);
            EXPECT_EQ(Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(label).get().raw(),
                      std::string(SidebarModes::rawValue(SidebarModes::all[i])));
        }
    }
    // The items are plain actions: nothing marks the current mode.
    auto group = sidebar->modeMenu().actions();
    // An action without a state has no state type, hence the null object; with a state the toolkit
    // could mark one item as chosen.
    EXPECT_FALSE(group->get_action_state_type("mode").gobj());
    // "Overlay" comes twice to show that choosing the mode already set keeps it. The action's
    // target is the mode's raw value, the same text as the item's label.
    for (const char* raw : {"Compact", "Overlay", "Overlay", "Expanded"}) {
        group->activate_action("mode", Glib::Variant<Glib::ustring>::create(raw));
        EXPECT_EQ(SidebarModes::rawValue(state->sidebarMode()), raw);
    }
}

TEST_F(SidebarViewTest, EachMenuShowsItsItemsWithTheirSymbolsSubmenusAndDeleteInRed) {
    auto clients = sidebarGroup("Clients");
    auto work = storedSpace("Work"), asleep = storedSpace("Asleep", "#F59A29", true);
    launch({work, asleep}, {clients});
    auto spaceMenu = [&](const Profile& space) -> ContextMenu& {
        auto* row = dynamic_cast<LiquidSpaceRow*>(sidebar->spaceList().ungrouped().rowOf(space.id));
        // Opened before `popover()` is read, as the result is dereferenced at once.
        row->openMenu(10, 10);
        return *row->menu().popover();
    };
    auto groupMenu = [&]() -> ContextMenu& {
        GroupRow& row = *sidebar->spaceList().groupRow(clients.id);
        row.openMenu(10, 10);
        return *row.popover();
    };
    // `open` is called only when its case comes up, so no menu is opened while the table is being
    // built.
    struct MenuCase {
        const char* name;
        std::function<ContextMenu&()> open;
        std::vector<std::string> rows;
        // The rows of the submenu its second row opens; none where it opens none.
        std::vector<std::string> submenu;
    };
    // In these texts a symbol stands in brackets, "--" is a separator, ">" marks a row that opens
    // a submenu, "<" the submenu's own top row, and "red" an item drawn in red.
    const std::vector<MenuCase> menus = {
        {"mode",
         [&]() -> ContextMenu& { return sidebar->modeMenu().contextMenu(); },
         {"Expanded [sidebar.left]", "Compact [square.grid.2x2]", "Overlay [rectangle.on.rectangle]"},
         {}},
        {"awake space",
         [&]() -> ContextMenu& { return spaceMenu(work); },
         {"Open [arrow.right.circle]", "Move to Group >", "--", "Sleep [moon.fill]", "--",
          "Delete [trash] red"},
         {"< Move to Group", "--", "None", "Clients"}},
        {"sleeping space",
         [&]() -> ContextMenu& { return spaceMenu(asleep); },
         {"Open [arrow.right.circle]", "Move to Group >", "--", "Wake [bolt.fill]", "--",
          "Delete [trash] red"},
         {"< Move to Group", "--", "None", "Clients"}},
        {"group", groupMenu, {"Rename Group", "--", "Delete Group [trash] red"}, {}},
    };
    for (const auto& row : menus) {
        ContextMenu& menu = row.open();
        EXPECT_EQ(menuRows(menu), row.rows) << row.name;
        if (row.submenu.empty())
            continue;
        // Row 1 is "Move to Group". Picking it replaces the rows within the same menu, so the same
        // object is read again for the submenu.
        menu.pick(*menu.rows().at(1));
        EXPECT_EQ(menuRows(menu), row.submenu) << row.name;
        menu.popdown();
    }
    // A pick in the mode menu sets the mode.
    ContextMenu& modes = sidebar->modeMenu().contextMenu();
    modes.pick(*modes.rows().at(1));
    EXPECT_EQ(state->sidebarMode(), SidebarMode::compact);
}

TEST_F(SidebarViewTest, IconOnlyControlsAreNamedByTheirTooltipAndTakeTheFocus) {
    launch({storedSpace("Work")});
    setMode(SidebarMode::compact);
    std::vector<std::pair<Gtk::Widget*, std::string>> controls = {
        {&sidebar->modeMenu(), "Sidebar Mode"},
        {sidebar->compactActions()[0], "Vault"},
        {sidebar->compactActions()[1], "History"},
        {sidebar->compactActions()[2], "New"},
        {&sidebar->storeButton(), "Store Automation"},
        {&sidebar->lightButton(), "Light Mode"},
        {&sidebar->farmButton(), "Phone Farm"},
        {sidebar->spaceList().ungrouped().rows().at(0), "Work"},
    };
    for (auto& [control, name] : controls) {
        EXPECT_EQ(control->get_tooltip_text().raw(), name);
        // A control may leave the focus to the widget inside it, so its first child is asked when
        // it does not take the focus itself.
        EXPECT_TRUE(control->get_focusable() || control->get_first_child()->get_focusable()) << name;
    }
    // Tab from the first control reaches every one of them.
    std::vector<Gtk::Widget*> reached;
    window.set_focus(sidebar->modeMenu());
    // Thirty steps are far more than the eight controls, leaving room for other stops on the way.
    // A widget reached twice does no harm, as the list is only searched.
    for (int i = 0; i < 30; ++i) {
        // There may be no focus at some step, and a null must not get into the list, whose entries
        // are dereferenced below.
        if (auto* focus = window.get_focus())
            reached.push_back(focus);
        window.child_focus(Gtk::DirectionType::TAB_FORWARD);
    }
    for (auto& [control, name] : controls) {
        // The focus may rest on a widget inside the control, so any descendant counts as reaching
        // it.
        bool found = std::any_of(reached.begin(), reached.end(),
                                 [&](Gtk::Widget* w) { return w == control || w->is_ancestor(*control); });
        EXPECT_TRUE(found) << name;
    }
}
