/*
 * Checks the browser settings and the app's panel and theme flags, two objects that share one
 * preferences store. Tests read defaults from an empty store, write through the setters, and read
 * back through new objects on reopened preferences. Raw keys are read too, which pins the names
 * and texts that existing stores depend on. The last tests cover change notices and which flags
 * stay in memory only.
 */
#include "Models/Settings/SettingsManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Settings/UserAgents.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(SettingsManager, AnEmptyStoreReadsTheDefaultsAndWritesNothing) {
    TempHome home;
    SettingsManager settings(home.preferences());
    AppState state(home.preferences());
    EXPECT_TRUE(settings.isJavaScriptEnabled());
    EXPECT_FALSE(settings.httpsOnlyMode());
    EXPECT_FALSE(settings.safeMode());
    EXPECT_TRUE(settings.blockTrackers());
    EXPECT_EQ(settings.defaultSearchEngine(), SearchEngine::google);
    EXPECT_FALSE(settings.customUserAgentEnabled());
    EXPECT_EQ(settings.globalCustomUserAgent(), kDefaultDesktopUserAgent);
    EXPECT_FALSE(state.lightMode());
    EXPECT_FALSE(state.showPhoneFarm());
    EXPECT_FALSE(state.showAbout());
    // The folder does not exist until something is written, so its absence proves that neither
    // building the two objects nor reading defaults stored anything.
    EXPECT_FALSE(std::filesystem::exists(home.preferences().folder()));
}

TEST(SettingsManager, WritesSurviveARestart) {
    TempHome home;
    {
        // The block ends this object before the store is reopened, so the values below can't come
        // from its memory.
        SettingsManager settings(home.preferences());
        settings.setHttpsOnlyMode(true);
        settings.setIsJavaScriptEnabled(false);
        settings.setSafeMode(true);
        settings.setBlockTrackers(false);
        settings.setCustomUserAgentEnabled(true);
        settings.setGlobalCustomUserAgent("Custom/1.0");
        settings.setDefaultSearchEngine(SearchEngine::duckduckgo);
        AppState(home.preferences()).setLightMode(true);
    }
    EXPECT_EQ(home.preferences().boolean("httpsOnlyMode"), true);
    // The engine is stored as its text, not as a number, so reordering the enum leaves old stores
    // readable but renaming a text does not.
    EXPECT_EQ(home.preferences().text("defaultSearchEngine"), "DuckDuckGo");

    auto reopened = home.reopenPreferences();
    SettingsManager settings(*reopened);
    EXPECT_TRUE(settings.httpsOnlyMode());
    EXPECT_FALSE(settings.isJavaScriptEnabled());
    EXPECT_TRUE(settings.safeMode());
    EXPECT_FALSE(settings.blockTrackers());
    EXPECT_TRUE(settings.customUserAgentEnabled());
    EXPECT_EQ(settings.globalCustomUserAgent(), "Custom/1.0");
    EXPECT_EQ(settings.defaultSearchEngine(), SearchEngine::duckduckgo);
    EXPECT_TRUE(AppState(*reopened).lightMode());
}

TEST(SearchEngine, OnlyTheExactRawTextsMakeACase) {
    EXPECT_EQ(searchEngineFromRaw("Startpage"), SearchEngine::startpage);
    EXPECT_EQ(searchEngineFromRaw("Bing"), SearchEngine::bing);
    // Matching neither folds case nor trims, so a trailing space is enough to refuse a text.
    for (const char* text : {"duckduckgo", "google", "", "Google "})
        EXPECT_FALSE(searchEngineFromRaw(text)) << text;

    TempHome home;
    // A stored text that names no engine reads as the default instead of failing.
    home.preferences().setText("defaultSearchEngine", "duckduckgo");
    EXPECT_EQ(SettingsManager(home.preferences()).defaultSearchEngine(), SearchEngine::google);
}

TEST(AppState, PanelFlagsPublishAndAreNotStored) {
    TempHome home;
    AppState state(home.preferences());
    int changes = 0;
    state.changed.connect([&] { ++changes; });
    state.setShowAbout(true);
    state.setShowPhoneFarm(true);
    EXPECT_EQ(changes, 2);
    // A second object on the same preferences still sees false, so the flag set above lived only
    // in the first one.
    EXPECT_TRUE(AppState(home.preferences()).showAbout() == false);
}

TEST(AppState, HandlersOfAChangeReadTheNewValue) {
    TempHome home;
    AppState state(home.preferences());
    std::vector<bool> seen;
    // The handler reads the state itself, so the value must be set before the notice goes out.
    // With the order reversed, the list would be false, true.
    state.changed.connect([&] { seen.push_back(state.lightMode()); });
    state.setLightMode(true);
    state.setLightMode(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
