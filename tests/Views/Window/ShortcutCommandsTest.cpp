#include "Views/Window/ShortcutCommands.h"
#include "Views/State/NotificationCenter.h"

#include "Models/Browsing/BrowserViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class RecordingWebView final : public WebViewLink {
public:
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    void stopLoading() override { calls.push_back("stop"); }
    void load(const Url&, double) override { calls.push_back("load"); }
    std::vector<std::string> calls;
};

class FakeWindow final : public ShortcutTarget {
public:
    std::shared_ptr<BrowserViewModel> selectedTabList() override { return selected; }
    void toggleSidebar() override { sidebarVisible = !sidebarVisible; }
    std::shared_ptr<BrowserViewModel> selected;
    bool sidebarVisible = true;
};

class ShortcutEffects : public testing::Test {
protected:
    ShortcutEffects() {
        tabs = std::make_shared<BrowserViewModel>(Profile{});
        tabs->activeTab()->setWebView(webView);
        window.selected = tabs;
        notifications.openCommandBar.connect([this] { ++commandBarOpened; });
    }

    FakeWindow window;
    NotificationCenter notifications;
    ShortcutCommands commands{window, notifications};
    std::shared_ptr<BrowserViewModel> tabs;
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
    window.selected.reset();
    for (Shortcut shortcut :
         {Shortcut::refresh, Shortcut::newTab, Shortcut::closeTab, Shortcut::back, Shortcut::forward})
        commands.perform(shortcut);
    EXPECT_EQ(tabs->tabs().size(), 1u);
}

TEST_F(ShortcutEffects, SidebarAndCommandBarNeedNoSelection) {
    window.selected.reset();
    commands.perform(Shortcut::toggleSidebar);
    EXPECT_FALSE(window.sidebarVisible);
    commands.perform(Shortcut::toggleSidebar);
    EXPECT_TRUE(window.sidebarVisible);
    commands.perform(Shortcut::commandBar);
    EXPECT_EQ(commandBarOpened, 1);
    EXPECT_EQ(NotificationCenter::openCommandBarName, "mivoOpenCommandBar");
}

TEST_F(ShortcutEffects, ObserversOfTheNoticeEndWithThem) {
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
    EXPECT_EQ(second.opened, 2);
}
} // namespace
