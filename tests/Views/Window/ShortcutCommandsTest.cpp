/*
 * Runs shortcut commands directly, without keys, where their target is missing or not needed, and
 * checks who hears the command bar's notice. The fixture offers one set of commands on a state
 * with a selected space and another on a state that selects nothing.
 */
#include "ShortcutEffects.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// What each shortcut does when its keys are pressed is ShortcutCommandsKeyboardTest's.
TEST_F(ShortcutEffects, MissingTargetsDoNothing) {
    // An active tab whose web view is gone.
    webView.reset();
    commands.perform(Shortcut::refresh);
    commands.perform(Shortcut::back);
    // A list without an active tab.
    tabs->setActiveTabId(std::nullopt);
    commands.perform(Shortcut::closeTab);
    // With no active tab, closing must not fall back on the one tab in the list.
    EXPECT_EQ(tabs->tabs().size(), 1u);
    // No selection at all.
    for (Shortcut shortcut :
         {Shortcut::refresh, Shortcut::newTab, Shortcut::closeTab, Shortcut::back, Shortcut::forward})
        commandsWithoutSelection.perform(shortcut);
    EXPECT_EQ(tabs->tabs().size(), 1u);
}

TEST_F(ShortcutEffects, SidebarAndCommandBarNeedNoSelection) {
    commandsWithoutSelection.perform(Shortcut::toggleSidebar);
    EXPECT_FALSE(unselected.isSidebarVisible());
    commandsWithoutSelection.perform(Shortcut::toggleSidebar);
    EXPECT_TRUE(unselected.isSidebarVisible());
    commandsWithoutSelection.perform(Shortcut::commandBar);
    EXPECT_EQ(commandBarOpened, 1);
    EXPECT_EQ(NotificationCenter::openCommandBarName, "mivoOpenCommandBar");
}

TEST_F(ShortcutEffects, ObserversOfTheNoticeEndWithThem) {
    // Being trackable is what lets the signal drop a slot when its object is destroyed.
    struct Canvas : sigc::trackable {
        int opened = 0;
        void open() { ++opened; }
    };
    auto first = std::make_unique<Canvas>();
    Canvas second;
    notifications.openCommandBar.connect(sigc::mem_fun(*first, &Canvas::open));
    notifications.openCommandBar.connect(sigc::mem_fun(second, &Canvas::open));
    notifications.postOpenCommandBar();
    first.reset();
    notifications.postOpenCommandBar();
    // One for each post: the first observer's end leaves this connection alone.
    EXPECT_EQ(second.opened, 2);
}
} // namespace
