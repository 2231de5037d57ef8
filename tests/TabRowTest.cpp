#include "TabRowFixture.h"

#include "Views/Canvas/AddressChip.h"
#include "Views/Canvas/TabPill.h"
#include "Views/Kit/ToolbarButton.h"
#include "Views/Window/ContentView.h"

#include <gtest/gtest.h>

namespace {
// The tab row of the shown space in the main window, as the user sees it at the window's sizes:
// it scrolls sideways, and the active tab, a new one included, is brought into view.
class TabRowTest : public TabRowFixture {
protected:
    // The part of the window where the row's pills can be seen.
    graphene_rect_t visibleRow() {
        auto bounds = boundsOf(*strip().tabRow().get_parent());
        EXPECT_TRUE(bounds);
        return bounds.value_or(graphene_rect_t{});
    }
    // Whether the widget is drawn whole within the row's visible part.
    ::testing::AssertionResult inView(Gtk::Widget& widget) {
        auto bounds = boundsOf(widget);
        graphene_rect_t row = visibleRow();
        if (!bounds)
            return ::testing::AssertionFailure() << "not drawn";
        if (bounds->origin.x < row.origin.x - 0.5 ||
            bounds->origin.x + bounds->size.width > row.origin.x + row.size.width + 0.5)
            return ::testing::AssertionFailure()
                   << "at " << bounds->origin.x << ".." << bounds->origin.x + bounds->size.width
                   << ", the row shows " << row.origin.x << ".." << row.origin.x + row.size.width;
        return ::testing::AssertionSuccess();
    }
    TabPill& pill(std::size_t index) { return *strip().pillOf(*list()->tabs().at(index)); }
    void resize(int width, int height) {
        window->set_default_size(width, height);
        ASSERT_TRUE(runUntil([&] { return window->get_width() == width && window->get_height() == height; }));
        settle();
    }
    // Adds tabs as the new-tab button does, until the list holds this many.
    void openTabsUpTo(std::size_t count) {
        while (list()->tabs().size() < count) {
            g_signal_emit_by_name(strip().newTabButton().gobj(), "clicked");
            settle();
            EXPECT_TRUE(inView(pill(list()->tabs().size() - 1))) << "new tab " << list()->tabs().size();
            EXPECT_TRUE(inView(strip().newTabButton())) << "with " << list()->tabs().size() << " tabs";
        }
    }
    // The row never reaches under the tools beside it.
    void expectClearOfTheTools() {
        graphene_rect_t row = visibleRow();
        auto back = boundsOf(strip().backButton());
        ASSERT_TRUE(back);
        EXPECT_LE(row.origin.x + row.size.width, back->origin.x);
    }
};

TEST_F(TabRowTest, AtTheDefaultSizeTheActiveTabAndTheNewTabButtonStayInView) {
    openTabsUpTo(8);
    expectClearOfTheTools();
    // Picking a tab out of view brings it in.
    pill(0).selected.emit();
    settle();
    EXPECT_TRUE(inView(pill(0)));
    pill(7).selected.emit();
    settle();
    EXPECT_TRUE(inView(pill(7)));
    list()->setActiveTabId(list()->tabs()[2]->id());
    settle();
    EXPECT_TRUE(inView(pill(2))) << "selected by a shortcut or the list";
    expectClearOfTheTools();
}

TEST_F(TabRowTest, AtTheMinimumSizeTheActiveTabAndTheNewTabButtonStayInView) {
    resize(ContentView::minimumWidth, ContentView::minimumHeight);
    openTabsUpTo(5);
    expectClearOfTheTools();
    pill(0).selected.emit();
    settle();
    EXPECT_TRUE(inView(pill(0)));
    expectClearOfTheTools();
}
// The address chip keeps its width whether or not its page loads, so no pill moves.
TEST_F(TabRowTest, ThePillsStayPutWhileAPageLoads) {
    openTabsUpTo(2);
    auto tab = list()->activeTab();
    auto chip = boundsOf(strip().addressChip());
    auto first = boundsOf(pill(0));
    ASSERT_TRUE(chip && first);
    for (bool loading : {true, false, true}) {
        tab->setIsLoading(loading);
        settle();
        const Gtk::Spinner& spinner = strip().addressChip().spinner();
        EXPECT_EQ(spinner.get_spinning(), loading);
        EXPECT_EQ(spinner.get_opacity(), loading ? 1 : 0) << "shown only while the page loads";
        EXPECT_EQ(spinner.get_width(), 10);
        auto chipNow = boundsOf(strip().addressChip());
        auto firstNow = boundsOf(pill(0));
        ASSERT_TRUE(chipNow && firstNow);
        EXPECT_EQ(chipNow->size.width, chip->size.width) << "loading " << loading;
        EXPECT_EQ(firstNow->origin.x, first->origin.x) << "loading " << loading;
    }
}
} // namespace
