/*
 * Records visits at chosen times, opens the history panel over them and checks what it lists,
 * counts, copies and deletes. The fixture's history, clock and state are shared by the test and
 * the panel: a test records visits, selects the space and then opens the panel, which shows the
 * selected space's visits. List contents are compared as the drawn lines, top to bottom, after
 * waiting for the layout, while counts are read at once. Rows are found by their title line, and
 * their actions are mostly activated by name.
 */
#include "Views/Panels/HistoryView.h"

#include "PanelsFixture.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Panels/HistoryListing.h"
#include "Views/Panels/HistoryRow.h"
#include "support/MenuRows.h"
#include "support/SimulatedInput.h"

#include <gtkmm/entry.h>

namespace {
// Seconds in a day, the unit the clock's times are offset by.
constexpr double kDay = 86400;

class HistoryViewTest : public PanelsFixture {
protected:
    HistoryView& openPanel() { return present<HistoryView>(Presentation::history, "HistoryView"); }

    // A visit of the space recorded the given number of days ago.
    HistoryEntry record(const Uuid& space, const std::string& url, const std::string& title,
                        double daysAgo = 0) {
        // Moves the shared clock and leaves it there, so the time of one visit stays in force
        // until the next call. Three days ago is 259200 seconds before now. The new visit is then
        // read from the front of the space's list, which is why the tests record older visits
        // first.
        clock.time = Clock::system().now() - daysAgo * kDay;
        history.addEntry(space, url, title);
        return history.historyByProfile().at(space).front();
    }

    // What the list shows, top to bottom: the day headers and the rows' first lines.
    // The day and title lines top to bottom, as drawn: a list view keeps its row widgets in any
    // order of its own.
    static std::vector<std::string> lines(HistoryView& panel) {
        // Pending changes to the list are taken up before its widgets are read.
        drainMainLoop();
        std::vector<std::pair<float, std::string>> seen;
        for (auto* label : shown<Gtk::Label>(panel.list())) {
            std::string name = label->get_name();
            graphene_rect_t bounds;
            // Places are measured against the list itself, so labels nested in different rows can
            // be compared. A label whose bounds can't be computed is left out.
            if ((name == "HistoryDay" || name == "HistoryRowTitle") &&
                gtk_widget_compute_bounds(GTK_WIDGET(label->gobj()), GTK_WIDGET(panel.list().gobj()),
                                          &bounds))
                seen.emplace_back(bounds.origin.y, label->get_text());
        }
        // Orders by height on the panel; labels at the same height keep the order in which they
        // were found.
        std::stable_sort(seen.begin(), seen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> texts;
        for (auto& [y, text] : seen)
            texts.push_back(std::move(text));
        return texts;
    }
    // The lines once the list has laid out the rows it shows now (it places new rows on a later
    // frame): the expected ones, or what it shows when they never come.
    static std::vector<std::string> laidOutLines(HistoryView& panel,
                                                 const std::vector<std::string>& expected) {
        runUntil([&] { return lines(panel) == expected; }, 5);
        return lines(panel);
    }
    static HistoryRow* rowOf(HistoryView& panel, const std::string& title) {
        drainMainLoop();
        // Takes the first row whose title line matches, so the titles within a test must differ.
        // An untitled visit is found by its address, which stands on that line.
        for (auto* row : shown<HistoryRow>(panel.list()))
            if (textOf(*row, "HistoryRowTitle") == title)
                return row;
        ADD_FAILURE() << "no row " << title;
        return nullptr;
    }
    static void act(HistoryRow* row, const char* action) {
        ASSERT_NE(row, nullptr);
        // Activates the row's action by name without opening its menu. GTK returns false when no
        // such action is found from the widget, which fails here with the name.
        EXPECT_TRUE(gtk_widget_activate_action(GTK_WIDGET(row->gobj()), action, nullptr)) << action;
    }
    // Asks the listing's own grouping for the label of a single made-up visit, so the expected
    // header follows the day the test runs on. One visit makes one group, hence the first.
    std::string olderLabel(double daysAgo) {
        HistoryEntry probe{Uuid::random(), "", "", Clock::system().now() - daysAgo * kDay};
        return HistoryListing::byDay({probe}, Clock::system().now(), Glib::TimeZone::create_local())[0].label;
    }
};

TEST_F(HistoryViewTest, WithoutASpaceItListsNothing) {
    // The visit belongs to a space that exists but isn't selected, so an empty list shows that the
    // panel doesn't fall back to it.
    record(profiles.profiles().front().id, "https://a.test/", "A");
    HistoryView& panel = openPanel();
    EXPECT_EQ(textOf(panel, "HistoryCount"), "0 entries");
    EXPECT_TRUE(find(panel, "HistoryEmpty")->get_visible());
    EXPECT_FALSE(panel.list().get_mapped());
    EXPECT_EQ(std::string(presenter.sheet(Presentation::history)->get_title()), "History");
}

TEST_F(HistoryViewTest, VisitsAreGroupedByDayAndTheSearchNarrowsThem) {
    const Uuid space = profiles.profiles().front().id;
    const Uuid other = addSpace("Other");
    record(space, "https://old.test/", "Old page", 3);
    record(space, "https://y.test/", "Yesterday's page", 1);
    record(space, "https://doc.rust-lang.org/book/", "The Rust Book");
    record(space, "https://untitled.test/path", "");
    // The fifth visit must not be counted: the panel shows 4 entries, those of the selected space.
    record(other, "https://elsewhere.test/", "Another space's page");
    select(space);
    HistoryView& panel = openPanel();
    EXPECT_EQ(textOf(panel, "HistoryCount"), "4 entries");
    EXPECT_FALSE(find(panel, "HistoryEmpty")->get_visible());
    // Days run from the newest to the oldest, and so do the visits within a day: the untitled page
    // was recorded after The Rust Book and stands above it.
    const std::vector<std::string> everything = {"Today",     "https://untitled.test/path", "The Rust Book",
                                                 "Yesterday", "Yesterday's page",           olderLabel(3),
                                                 "Old page"};
    EXPECT_EQ(laidOutLines(panel, everything), everything);
    // An untitled visit shows its address on both lines.
    EXPECT_EQ(textOf(*rowOf(panel, "https://untitled.test/path"), "HistoryRowURL"),
              "https://untitled.test/path");

    // Capitals in the search must not matter, as the page has \"Rust\" and \"rust\" but not
    // \"RUST\".
    panel.searchField().set_text("RUST");
    EXPECT_EQ(textOf(panel, "HistoryCount"), "1 entries");
    EXPECT_EQ(laidOutLines(panel, (std::vector<std::string>{"Today", "The Rust Book"})),
              (std::vector<std::string>{"Today", "The Rust Book"}));
    // Found by its address alone, for the title \"Yesterday's page\" doesn't contain this text.
    panel.searchField().set_text("y.test");
    EXPECT_EQ(laidOutLines(panel, (std::vector<std::string>{"Yesterday", "Yesterday's page"})),
              (std::vector<std::string>{"Yesterday", "Yesterday's page"}));
    panel.searchField().set_text("nowhere");
    EXPECT_EQ(textOf(panel, "HistoryCount"), "0 entries");
    EXPECT_TRUE(find(panel, "HistoryEmpty")->get_visible());
    panel.searchField().set_text("");
    // Clearing the search has to bring back the whole list in its first order.
    EXPECT_EQ(laidOutLines(panel, everything), everything);

    // A visit recorded while the panel is open shows on top.
    record(space, "https://new.test/", "Just now");
    EXPECT_EQ(textOf(panel, "HistoryCount"), "5 entries");
    EXPECT_TRUE(runUntil([&] {
        auto seen = lines(panel);
        // The first line is the day header, so the newest visit is the second. The size is checked
        // first because the list may be read before it has been laid out.
        return seen.size() > 1 && seen[1] == "Just now";
    }));
}

TEST_F(HistoryViewTest, ADeletedVisitGoesAtOnceAndStaysGoneAfterARestart) {
    const Uuid space = profiles.profiles().front().id;
    record(space, "https://old.test/", "Old page", 3);
    HistoryEntry kept = record(space, "https://a.test/", "A");
    record(space, "https://b.test/", "B");
    select(space);
    HistoryView& panel = openPanel();

    // The oldest visit is alone in its day and B shares its day with A, so the two deletions cover
    // a day that stays and a day that goes.
    act(rowOf(panel, "B"), "row.delete");
    EXPECT_EQ(textOf(panel, "HistoryCount"), "2 entries");
    EXPECT_EQ(laidOutLines(panel, (std::vector<std::string>{"Today", "A", olderLabel(3), "Old page"})),
              (std::vector<std::string>{"Today", "A", olderLabel(3), "Old page"}));
    // Deleting the last visit of a day takes the day away.
    act(rowOf(panel, "Old page"), "row.delete");
    EXPECT_EQ(laidOutLines(panel, (std::vector<std::string>{"Today", "A"})),
              (std::vector<std::string>{"Today", "A"}));

    // Stored at once: a history read afresh no longer has them.
    history.flush();
    // Reads the preferences again from where they were saved, so the check doesn't rest on what
    // the running history holds in memory.
    auto preferences = home.reopenPreferences();
    HistoryManager restarted(*preferences, clock);
    // Whole entries are compared, so the kept visit must come back unchanged as well as alone.
    EXPECT_EQ(restarted.historyByProfile().at(space), std::vector<HistoryEntry>{kept});

    // Deleting the last visit of all has to bring up the empty notice.
    act(rowOf(panel, "A"), "row.delete");
    EXPECT_EQ(textOf(panel, "HistoryCount"), "0 entries");
    EXPECT_TRUE(find(panel, "HistoryEmpty")->get_visible());
}

TEST_F(HistoryViewTest, TheRowMenuOpensCopiesAndDeletesWithDeleteInRed) {
    const Uuid space = profiles.profiles().front().id;
    record(space, "https://a.test/", "A");
    record(space, "https://b.test/", "B");
    select(space);
    HistoryView& panel = openPanel();
    HistoryRow* row = rowOf(panel, "B");
    row->openMenu(10, 10);
    ASSERT_TRUE(row->menu());
    // menuRows writes each item as text: \"--\" is a separator, and Delete carries its symbol in
    // brackets and its colour.
    EXPECT_EQ(menuRows(*row->menu()),
              (std::vector<std::string>{"Open", "Copy URL", "--", "Delete [trash] red"}));
    // From the keys: up from nothing lit is the last row, Delete.
    EXPECT_TRUE(SimulatedInput::pressKey(*row->menu(), GDK_KEY_Up));
    // Return activates the lit row. The count going from 2 to 1 shows it was Delete, as the other
    // items remove nothing.
    EXPECT_TRUE(SimulatedInput::pressKey(*row->menu(), GDK_KEY_Return));
    EXPECT_EQ(textOf(panel, "HistoryCount"), "1 entries");
}

TEST_F(HistoryViewTest, CopyPutsTheAddressOnTheClipboardAndKeepsThePanelOpen) {
    const Uuid space = profiles.profiles().front().id;
    record(space, "https://a.test/some/page?q=1", "A");
    select(space);
    HistoryView& panel = openPanel();
    // Something else is put there first, so a copy that does nothing can't pass on what the
    // clipboard already held.
    panel.get_clipboard()->set_text("something else");
    act(rowOf(panel, "A"), "row.copy");
    EXPECT_EQ(clipboardText(panel), "https://a.test/some/page?q=1");
    EXPECT_TRUE(state.isPresented(Presentation::history));
}

TEST_F(HistoryViewTest, EveryWayOfClosingClearsItsFlagAndItOpensAfreshWithAnEmptySearch) {
    const Uuid space = profiles.profiles().front().id;
    record(space, "https://a.test/", "A");
    select(space);
    HistoryView& panel = openPanel();
    // Matches no visit, so a search kept over the closing would show up below as 0 entries instead
    // of 1.
    panel.searchField().set_text("zzz");
    click(find(panel, "HistoryClose"));
    EXPECT_FALSE(state.isPresented(Presentation::history));
    // The flag is cleared by the click itself, while the sheet is looked for after the main loop
    // has run.
    drainMainLoop();
    EXPECT_EQ(presenter.sheet(Presentation::history), nullptr);

    HistoryView& again = openPanel();
    EXPECT_EQ(std::string(again.searchField().get_text()), "");
    EXPECT_EQ(textOf(again, "HistoryCount"), "1 entries");
    // Closes the sheet's window directly instead of through the panel's button; the flag must fall
    // this way too.
    presenter.sheet(Presentation::history)->close();
    EXPECT_FALSE(state.isPresented(Presentation::history));
}

TEST_F(HistoryViewTest, TheLongestVisitAPageCanLeaveStaysInsideThePanel) {
    const Uuid space = profiles.profiles().front().id;
    // Makes an address of 20015 characters, 15 before the run of p, and beside it a title of
    // 50000. The title is expected on the panel cut to kMaxTitleCharacters.
    std::string address = "https://a.test/" + std::string(20'000, 'p');
    record(space, address, std::string(50'000, 'W'));
    record(space, "https://b.test/", "");
    record(space, "https://c.test/", "Short");
    select(space);
    HistoryView& panel = openPanel();
    // Called for the wait alone: the widths below are meaningful once all three rows have been
    // laid out.
    laidOutLines(
        panel, {"Today", "Short", "https://b.test/", std::string(HistoryManager::kMaxTitleCharacters, 'W')});
    // Content this long would widen a panel that took its natural width from its rows.
    EXPECT_EQ(panel.get_width(), HistoryView::panelWidth);
    auto rows = shown<HistoryRow>(panel.list());
    ASSERT_EQ(rows.size(), 3u);
    for (HistoryRow* row : rows) {
        graphene_rect_t bounds;
        ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(row->gobj()), GTK_WIDGET(panel.gobj()), &bounds));
        EXPECT_GE(bounds.origin.x, 0);
        EXPECT_LE(bounds.origin.x + bounds.size.width, HistoryView::panelWidth);
        // A line too long for the row ends in an ellipsis inside it.
        bool cut = textOf(*row, "HistoryRowURL") == history.historyByProfile().at(space).back().url;
        for (const char* line : {"HistoryRowTitle", "HistoryRowURL"}) {
            auto* label = find<Gtk::Label>(*row, line);
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->get_width(), row->get_width()) << line;
            // Checked in both directions: the two lines of the long visit must be cut, and those
            // of the short ones must not. The long visit was recorded first, so it is the last in
            // the space's list.
            EXPECT_EQ(label->get_layout()->is_ellipsized(), cut) << line;
        }
    }
}
} // namespace
