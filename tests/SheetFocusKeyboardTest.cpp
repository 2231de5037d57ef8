#include "ShownSpaceFixture.h"

#include "Views/Canvas/TabStrip.h"
#include "Views/Sidebar/LiquidActionPill.h"
#include "Views/Sidebar/SidebarView.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

namespace {
// A space whose page holds a focused text field that writes what is typed into the page's title.
// The user opens a sheet with a real click on the button that presents it, closes it with
// Escape, then types.
class SheetFocusKeyboardTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        serveTypingPage();
        work = storeSpace("Work", {"/field"});
        launch();
        ASSERT_TRUE(KeyInput::focus(*window));
        pick(work);
    }
    static void clickMiddle(Gtk::Widget& widget) {
        PointerInput::click(widget, widget.get_width() / 2.0, widget.get_height() / 2.0);
    }

    Uuid work;
};

// Closed by Escape, a sheet leaves the keyboard to the shown page, whichever button opened it.
TEST_F(SheetFocusKeyboardTest, OnceASheetClosesTheKeysReachTheShownPage) {
    struct Case {
        const char* name;
        Presentation sheet;
        std::function<Gtk::Widget&()> button;
    };
    const Case cases[] = {
        {"the sidebar's vault button", Presentation::vault,
         [&]() -> Gtk::Widget& {
             return *find<SidebarView>(window->contentView(), "SidebarView")->pills()[0];
         }},
        {"the tab strip's extensions button", Presentation::extensions,
         [&]() -> Gtk::Widget& { return canvasOf(work).tabStrip().extensionsButton(); }},
    };
    std::string typed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clickMiddle(c.button());
        Sheet* sheet = nullptr;
        ASSERT_TRUE(runUntil([&] {
            sheet = window->presenter().sheet(c.sheet);
            return sheet && sheet->is_active();
        }));
        KeyInput::press(*sheet, {XK_Escape});
        ASSERT_TRUE(runUntil([&] { return !window->presenter().sheet(c.sheet) && window->is_active(); }));
        KeyInput::press(*window, {XK_q});
        typed += "q";
        EXPECT_TRUE(runUntil([&] { return pageTitle(work) == typed; })) << "the page has " << pageTitle(work);
    }
}
} // namespace
