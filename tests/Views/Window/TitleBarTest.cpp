/*
 * Runs both double-click entry points against recording fakes and compares the calls they leave
 * behind. Full screen outranks maximized, and only a window in neither state lets the setting
 * decide, and then only for the strip.
 */
#include "Views/Window/WindowOperations.h"
#include "support/FakeWindowOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TitleBarCase {
    bool fullScreen, maximized;
    std::string setting;
    std::vector<std::string> titleStrip, background;
};

TEST(TitleBar, DoubleClicksFollowTheWindowStateAndTheDesktopSetting) {
    using Calls = std::vector<std::string>;
    // An empty list demands that nothing is called, as for the strip under "none". Texts such as
    // "lower" or the capitalized "Minimize" must end in a maximize.
    const TitleBarCase cases[] = {
        {true, false, "minimize", {"leave full screen"}, {}},
        {true, true, "toggle-maximize", {"leave full screen"}, {}},
        {false, true, "minimize", {"restore"}, {"restore"}},
        {false, false, "minimize", {"minimize"}, {"maximize"}},
        {false, false, "toggle-maximize", {"maximize"}, {"maximize"}},
        {false, false, "", {"maximize"}, {"maximize"}},
        {false, false, "none", {}, {"maximize"}},
        {false, true, "none", {"restore"}, {"restore"}},
        {false, false, "lower", {"maximize"}, {"maximize"}},
        {false, false, "Minimize", {"maximize"}, {"maximize"}},
    };
    for (const auto& c : cases) {
        // Separate fakes keep the calls of one entry point out of the other's list.
        FakeWindowOperations strip, background;
        for (auto* window : {&strip, &background}) {
            window->fullScreen = c.fullScreen;
            window->maximized = c.maximized;
            window->setting = c.setting;
        }
        TitleBar::doubleClick(strip);
        TitleBar::zoomDoubleClick(background);
        EXPECT_EQ(strip.calls, Calls(c.titleStrip)) << c.fullScreen << c.maximized << c.setting;
        EXPECT_EQ(background.calls, Calls(c.background)) << c.fullScreen << c.maximized << c.setting;
    }
}
} // namespace
