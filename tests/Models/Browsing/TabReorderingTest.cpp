/*
 * Checks the way from a drag to a new tab order: droppedTabId decides whether a dropped text names
 * a tab of the list, and moveOnto turns two ids into the indexes that BrowserViewModel::moveTab
 * takes. The results are compared as joined titles such as "BCAD".
 */
#include "Models/Browsing/TabReordering.h"
#include "Models/Browsing/BrowserViewModel.h"

#include <gtest/gtest.h>

namespace {
// A list of tabs titled A, B, C, D, the second one active.
BrowserViewModel fourTabs() {
    Profile space;
    space.id = Uuid::random();
    for (const char* title : {"A", "B", "C", "D"})
        space.savedTabs.push_back({Uuid::random(), "https://a.example/", title});
    space.activeTabId = space.savedTabs[1].id;
    return BrowserViewModel(space);
}

std::string order(const BrowserViewModel& model) {
    std::string text;
    for (const auto& tab : model.tabs())
        text += tab->title();
    return text;
}

// The reference points into the tab, so it is good only while that tab lives. An unknown title
// throws, so a mistyped case cannot pass unnoticed.
const Uuid& idOf(const BrowserViewModel& model, char title) {
    for (const auto& tab : model.tabs())
        if (tab->title() == std::string(1, title))
            return tab->id();
    throw std::logic_error("no such tab");
}
} // namespace

// A tab dragged right lands after its target and one dragged left lands before it. A onto C takes
// index 2, which for moveTab is destination 3, counted before the move; D onto B is destination 1.
// For B onto itself either no move or one that changes nothing will do.
TEST(TabReordering, TheDraggedTabTakesTheTargetsPlace) {
    const std::vector<std::tuple<char, char, std::string>> cases{
        {'A', 'C', "BCAD"}, {'D', 'B', "ADBC"}, {'B', 'C', "ACBD"}, {'C', 'B', "ACBD"},
        {'A', 'D', "BCDA"}, {'D', 'A', "DABC"}, {'B', 'B', "ABCD"},
    };
    for (const auto& [dragged, target, expected] : cases) {
        BrowserViewModel model = fourTabs();
        Uuid active = *model.activeTabId();
        if (auto move = TabReordering::moveOnto(model.tabs(), idOf(model, dragged), idOf(model, target)))
            model.moveTab({move->from}, move->destination);
        EXPECT_EQ(order(model), expected) << dragged << " onto " << target;
        EXPECT_EQ(model.activeTabId(), active);
    }
}

TEST(TabReordering, TabsOutsideTheListMoveNothing) {
    BrowserViewModel model = fourTabs();
    Uuid stranger = Uuid::random();
    EXPECT_FALSE(TabReordering::moveOnto(model.tabs(), stranger, idOf(model, 'A')));
    EXPECT_FALSE(TabReordering::moveOnto(model.tabs(), idOf(model, 'A'), stranger));
}

// The lower-cased id is accepted, but nothing is trimmed: one character more or less and the text
// is no id. A random id is refused because no tab here has it.
TEST(TabReordering, ADroppedTextIsATabIdOnlyWhenItIsExactlyOneOfTheList) {
    BrowserViewModel model = fourTabs();
    std::string id = idOf(model, 'C').string();
    std::string lower = id;
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    EXPECT_EQ(TabReordering::droppedTabId(id, model.tabs()), idOf(model, 'C'));
    EXPECT_EQ(TabReordering::droppedTabId(lower, model.tabs()), idOf(model, 'C'));
    for (const std::string& text :
         {std::string(), std::string("C"), " " + id, id + "\n", id + "x", "{" + id + "}", id.substr(1),
          Uuid::random().string(), std::string("<b>") + id + "</b>", std::string("https://a.example/")})
        EXPECT_FALSE(TabReordering::droppedTabId(text, model.tabs())) << text;
}
