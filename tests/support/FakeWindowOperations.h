#pragma once

#include "Views/Window/WindowOperations.h"

#include <string>
#include <vector>

// A main window's operations that change nothing: each call is recorded, the state and the
// desktop's double-click setting are what the test sets.
class FakeWindowOperations final : public WindowOperations {
public:
    bool isFullScreen() const override { return fullScreen; }
    bool isMaximized() const override { return maximized; }
    void leaveFullScreen() override { calls.push_back("leave full screen"); }
    void toggleMaximized() override { calls.push_back(maximized ? "restore" : "maximize"); }
    void minimize() override { calls.push_back("minimize"); }
    std::string titlebarDoubleClickSetting() const override { return setting; }

    bool fullScreen = false;
    bool maximized = false;
    std::string setting = "toggle-maximize";
    std::vector<std::string> calls;
};
