#include "ShownSpaceFixture.h"

#include "Views/Canvas/CommandBarOverlay.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
#include <gtkmm/entry.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

namespace {
// Two spaces whose pages hold a focused text field that writes what is typed into the page's
// title. The user picks a space with a real click on its sidebar row, then types.
class SpaceSwitchKeyboardTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        serveTypingPage();
        work = storeSpace("Work", {"/field"});
        family = storeSpace("Family", {"/field"});
        launch();
        ASSERT_TRUE(KeyInput::focus(*window));
    }

    void clickRow(const std::string& name, const Uuid& id) {
        LiquidSpaceRow* row = sidebarRow(name);
        ASSERT_NE(row, nullptr) << name;
        PointerInput::click(*row, row->get_width() / 2.0, row->get_height() / 2.0);
        waitShown(id);
    }
    void type(std::initializer_list<unsigned long> keys) {
        for (unsigned long key : keys)
            KeyInput::press(*window, {key});
    }

    Uuid work, family;
};

TEST_F(SpaceSwitchKeyboardTest, AfterAPickTheKeysGoToTheShownPage) {
    clickRow("Work", work);
    type({XK_Return, XK_a, XK_b});
    EXPECT_TRUE(runUntil([&] { return pageTitle(work) == "ab"; })) << "the page has " << pageTitle(work);
    EXPECT_TRUE(window->windowState().isSidebarVisible()) << "Return went to the strip's sidebar toggle";

    clickRow("Family", family);
    type({XK_c});
    EXPECT_TRUE(runUntil([&] { return pageTitle(family) == "c"; })) << "the page has " << pageTitle(family);
    EXPECT_EQ(pageTitle(work), "ab") << "nothing typed reached the hidden space";
}

TEST_F(SpaceSwitchKeyboardTest, ABarOpenedBeforeThePickTakesTheTypedText) {
    KeyInput::press(*window, {XK_Control_L, XK_l});
    ASSERT_TRUE(runUntil([&] { return canvasOf(family).commandBar() != nullptr; }));
    clickRow("Family", family);
    CommandBarOverlay* bar = canvasOf(family).commandBar();
    ASSERT_NE(bar, nullptr);
    // The bar opens filled with the page's address, all of it selected once it has the focus.
    type({XK_x, XK_y, XK_z});
    EXPECT_TRUE(runUntil([&] { return bar->field().get_text() == "xyz"; }))
        << "the bar holds " << bar->field().get_text();
    EXPECT_EQ(pageTitle(family), "empty");
}
} // namespace
