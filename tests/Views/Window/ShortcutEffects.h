#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Browsing/WebViewLink.h"
#include "Views/State/NotificationCenter.h"
#include "Views/State/WindowStateHome.h"
#include "Views/Window/ShortcutCommands.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A web view that notes what it is asked to do.
class RecordingWebView final : public WebViewLink {
public:
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    void stopLoading() override { calls.push_back("stop"); }
    void load(const Url&, double) override { calls.push_back("load"); }
    std::vector<std::string> calls;
};

// The window state of a home with its one default space selected, its active tab on a recording
// web view, and one that selects nothing; the shortcut commands of each.
class ShortcutEffects : public WindowStateHome, public testing::Test {
protected:
    ShortcutEffects() {
        state.switchTo(profiles.profiles().front().id);
        EXPECT_TRUE(runUntil([&] { return state.selectedTabList() != nullptr; }));
        tabs = state.selectedTabList();
        tabs->activeTab()->setWebView(webView);
        notifications.openCommandBar.connect([this] { ++commandBarOpened; });
    }

    WindowState unselected{profiles, appState, downloads};
    NotificationCenter notifications;
    ShortcutCommands commands{state, notifications};
    ShortcutCommands commandsWithoutSelection{unselected, notifications};
    std::shared_ptr<BrowserViewModel> tabs;
    std::shared_ptr<RecordingWebView> webView = std::make_shared<RecordingWebView>();
    int commandBarOpened = 0;
};
