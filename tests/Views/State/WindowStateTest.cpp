/*
 * Checks when a window state sends its changed notice and what becomes of a switch still pending
 * when the state is destroyed. Flags are changed through the window state, the app state and the
 * download manager, and a running count shows that one flip gives one notice, whichever side made
 * it.
 */
#include "Views/State/WindowState.h"

#include "WindowStateHome.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

namespace {
// Counts the window state's notices.
class WindowStateTest : public WindowStateHome, public testing::Test {
protected:
    WindowStateTest() {
        // Connected before the test body runs, so the totals there count from the state's
        // creation.
        state.changed.connect([this] { ++notices; });
    }

    int notices = 0;
};

TEST_F(WindowStateTest, TheModelsWindowFlagsAreReadAndWrittenHereAndTellOnlyWhenTheyFlip) {
    for (Presentation presentation :
         {Presentation::about, Presentation::extensions, Presentation::settings, Presentation::phoneFarm,
          Presentation::downloads, Presentation::history, Presentation::vault})
        EXPECT_FALSE(state.isPresented(presentation));

    state.present(Presentation::about);
    EXPECT_TRUE(appState.showAbout());
    EXPECT_EQ(notices, 1);
    state.present(Presentation::about);
    appState.setShowAbout(true); // told again by the model, unchanged
    EXPECT_EQ(notices, 1);
    // The sidebar's button raises the farm's flag on the model itself.
    appState.setShowPhoneFarm(true);
    EXPECT_TRUE(state.isPresented(Presentation::phoneFarm));
    EXPECT_EQ(notices, 2);
    appState.setLightMode(true);
    EXPECT_EQ(notices, 2) << "the light backdrop is not the window state's";

    // A new download opens the panel; its progress afterwards is no change of the window state.
    auto item = downloads.addDownload("file.zip", *Url::parse("http://127.0.0.1/file.zip"));
    // The loop is drained before counting, so notices that arrive through it are included.
    drainMainLoop();
    EXPECT_TRUE(state.isPresented(Presentation::downloads));
    EXPECT_EQ(notices, 3);
    item->setTotalBytes(100);
    item->cancel();
    drainMainLoop();
    EXPECT_EQ(notices, 3);
    state.dismiss(Presentation::downloads);
    EXPECT_FALSE(downloads.showPanel());
    EXPECT_EQ(notices, 4);

    // The window's own presentations.
    state.togglePresented(Presentation::extensions);
    // Already up after the toggle, so this call adds nothing and the count goes from 4 to 5, not
    // 6.
    state.present(Presentation::extensions);
    EXPECT_TRUE(state.isPresented(Presentation::extensions));
    EXPECT_EQ(notices, 5);
    state.dismiss(Presentation::extensions);
    EXPECT_FALSE(state.isPresented(Presentation::extensions));
    EXPECT_EQ(notices, 6);
}

TEST_F(WindowStateTest, AGoneStateNeverAppliesItsPendingSwitch) {
    auto other = std::make_unique<WindowState>(profiles, appState, downloads);
    other->switchTo(profiles.profiles().front().id);
    EXPECT_TRUE(other->transitionPhase());
    // Destroyed while its transition is still under way, with the switch not yet applied.
    other.reset();
    // The second state's switch starts later, so waiting for it gives the destroyed state's switch
    // time to come due as well.
    state.switchTo(profiles.profiles().front().id);
    ASSERT_TRUE(runUntil([&] { return state.selectedProfileID().has_value(); }));
    drainMainLoop();
    EXPECT_EQ(state.selectedTabList(), profiles.viewModels().at(profiles.profiles().front().id));
}
} // namespace
