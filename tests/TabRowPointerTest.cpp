#include "TabRowFixture.h"

#include "Views/Canvas/TabPill.h"
#include "Views/Canvas/TabRowScroller.h"
#include "Views/Kit/ToolbarButton.h"
#include "support/PointerInput.h"

#include <gtest/gtest.h>

namespace {
// A real wheel over the shown space's tab row, more tabs than the row can show.
class TabRowPointerTest : public TabRowFixture {
protected:
    void SetUp() override {
        TabRowFixture::SetUp();
        for (int i = 0; i < 9; ++i)
            list()->addNewTab();
        list()->setActiveTabId(list()->tabs().front()->id());
        settle();
    }
    // Where the first tab's pill lies across the window.
    double firstPillAt() {
        auto bounds = boundsOf(*strip().pillOf(*list()->tabs().front()));
        EXPECT_TRUE(bounds);
        return bounds ? bounds->origin.x : 0;
    }
    // Turns the wheel over the middle of the row and waits until the pills have moved.
    bool turn(int notches, bool sideways = false, double timeoutSeconds = 5) {
        double before = firstPillAt();
        Gtk::Widget& row = *strip().tabRow().get_parent();
        PointerInput::wheel(row, row.get_width() / 2.0, row.get_height() / 2.0, notches, sideways);
        bool moved = runUntil([&] { return firstPillAt() != before; }, timeoutSeconds);
        settle();
        return moved;
    }
};

TEST_F(TabRowPointerTest, AWheelScrollsTheRowSideways) {
    double start = firstPillAt();
    ASSERT_TRUE(turn(3)) << "a vertical wheel turned down";
    double scrolled = firstPillAt();
    EXPECT_LT(scrolled, start);
    ASSERT_TRUE(turn(-3)) << "and up";
    EXPECT_EQ(firstPillAt(), start) << "back at the row's start";
    ASSERT_TRUE(turn(2, true)) << "a sideways wheel";
    EXPECT_LT(firstPillAt(), start);

    // The row's end is as far as it goes: the new-tab button shows there.
    TabRowScroller& scroller = strip().tabRowScroller();
    for (int i = 0; i < 10 && scroller.offset() < scroller.maxOffset(); ++i)
        ASSERT_TRUE(turn(5));
    EXPECT_FALSE(turn(5, false, 1)) << "past the end";
    auto plus = boundsOf(strip().newTabButton());
    auto row = boundsOf(*strip().tabRow().get_parent());
    ASSERT_TRUE(plus && row);
    EXPECT_LE(plus->origin.x + plus->size.width, row->origin.x + row->size.width + 0.5);
    EXPECT_GT(plus->origin.x, row->origin.x + row->size.width - 60) << "not scrolled past its end";
}
} // namespace
