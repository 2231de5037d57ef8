/*
 * Performs shortcuts on a real window state and checks what they do to the selected space's tabs,
 * the sidebar and the command bar signal. Two command objects share one set of profiles and one
 * notification center, but only the first has a space selected, so the same shortcut can be tried
 * with and without a target. A recording web view stands behind the active tab and notes the calls
 * that reach it.
 */
#include "Views/Window/ShortcutCommands.h"
#include "Views/State/NotificationCenter.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Views/State/WindowStateHome.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Notes the name of each call in order and does nothing else.
class RecordingWebView final : public WebViewLink {
public:
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    void stopLoading() override { calls.push_back("stop"); }
    void load(const Url&, double) override { calls.push_back("load"); }
    std::vector<std::string> calls;
};

// The window state of a home with its one default space selected, and one that selects nothing.
class ShortcutEffects : public WindowStateHome, public testing::Test {
protected:
    ShortcutEffects() {
        state.switchTo(profiles.profiles().front().id);
        // The switch takes effect on a later loop turn, and the tab list exists only after it.
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(runUntil([&] { return state.selectedTabList() != nullptr; }));
        tabs = state.selectedTabList();
        tabs->activeTab()->setWebView(webView);
        notifications.openCommandBar.connect([this] { ++commandBarOpened; });
    }

    // Built on the same profiles, but never switched to one, so it has no selected tab list.
    WindowState unselected{profiles, appState, downloads};
    NotificationCenter notifications;
    ShortcutCommands commands{state, notifications};
    ShortcutCommands commandsWithoutSelection{unselected, notifications};
    std::shared_ptr<BrowserViewModel> tabs;
    // This is the pointer that keeps the web view alive. A test resets it to leave the tab with a
    // web view that is gone.
    std::shared_ptr<RecordingWebView> webView = std::make_shared<RecordingWebView>();
    int commandBarOpened = 0;
};

TEST_F(ShortcutEffects, TabCommandsActOnTheSelectedSpacesActiveTab) {
    commands.perform(Shortcut::refresh);
    commands.perform(Shortcut::back);
    commands.perform(Shortcut::forward);
    EXPECT_EQ(webView->calls, (std::vector<std::string>{"reload", "back", "forward"}));

    commands.perform(Shortcut::newTab);
    ASSERT_EQ(tabs->tabs().size(), 2u);
    auto added = tabs->activeTabId();
    commands.perform(Shortcut::closeTab);
    ASSERT_EQ(tabs->tabs().size(), 1u);
    // The default tab and the new one make two. The new one was active, so after closing, the tab
    // left must have another id.
    EXPECT_NE(tabs->tabs().front()->id(), *added) << "the active tab closed";
}

TEST_F(ShortcutEffects, MissingTargetsDoNothing) {
    // An active tab whose web view is gone.
    webView.reset();
    commands.perform(Shortcut::refresh);
    commands.perform(Shortcut::back);
    // A list without an active tab.
    tabs->setActiveTabId(std::nullopt);
    commands.perform(Shortcut::closeTab);
    EXPECT_EQ(tabs->tabs().size(), 1u);
    // No selection at all.
    for (Shortcut shortcut :
         {Shortcut::refresh, Shortcut::newTab, Shortcut::closeTab, Shortcut::back, Shortcut::forward})
        commandsWithoutSelection.perform(shortcut);
    // Both states share these profiles, so a new tab made without a selection would show up here
    // as a second one.
    EXPECT_EQ(tabs->tabs().size(), 1u);
}

TEST_F(ShortcutEffects, SidebarAndCommandBarNeedNoSelection) {
    // The sidebar starts visible, so the first toggle hides it and the second brings it back.
    commandsWithoutSelection.perform(Shortcut::toggleSidebar);
    EXPECT_FALSE(unselected.isSidebarVisible());
    commandsWithoutSelection.perform(Shortcut::toggleSidebar);
    EXPECT_TRUE(unselected.isSidebarVisible());
    commandsWithoutSelection.perform(Shortcut::commandBar);
    EXPECT_EQ(commandBarOpened, 1);
    EXPECT_EQ(NotificationCenter::openCommandBarName, "mivoOpenCommandBar");
}

TEST_F(ShortcutEffects, ObserversOfTheNoticeEndWithThem) {
    // Deriving from sigc::trackable makes a slot built with mem_fun disconnect when its object is
    // destroyed. Without it the second post would call into a deleted object.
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
    // The second canvas heard both posts, so losing the first observer did not disturb the others.
    EXPECT_EQ(second.opened, 2);
}
} // namespace
