#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/State/WindowState.h"
#include "Views/Window/ContentView.h"
#include "support/FakeWindowOperations.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/StoredSpace.h"
#include "support/TempHome.h"
#include "support/WidgetBounds.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

// The root view of a window on stored spaces in a temporary home, with the application stylesheet:
// the real space manager, app state and window state, and the canvases the test makes.
struct RootViewFixture {
    RootViewFixture() = default;
    RootViewFixture(const RootViewFixture&) = delete;
    RootViewFixture& operator=(const RootViewFixture&) = delete;
    ~RootViewFixture() {
        window.unset_child();
        view.reset();
        window.destroy();
    }

    // Stores the spaces, and the groups when there are any.
    void store(const std::vector<Profile>& spaces, const std::vector<ProfileGroup>& groups = {}) {
        if (!spaces.empty())
            home.preferences().setData(ProfileManager::storageKey, *ProfileCoding::encodeProfiles(spaces));
        if (!groups.empty())
            home.preferences().setData(ProfileManager::groupsKey, *ProfileCoding::encodeGroups(groups));
    }
    // Opens the window on what is stored, at the size, and waits until it shows.
    void open(ContentView::CanvasFactory makeCanvas, int width, int height) {
        profiles = std::make_unique<ProfileManager>(home.preferences(), stores);
        state = std::make_unique<WindowState>(*profiles, appState, downloads);
        view = std::make_unique<ContentView>(*profiles, appState, *state, operations, std::move(makeCanvas));
        // As the application shows it: the sidebar's controls draw their own chrome.
        installApplicationStylesheet(window.get_display());
        window.set_child(*view);
        window.set_default_size(width, height);
        window.present();
        EXPECT_TRUE(runUntil([&] { return window.get_mapped() && view->get_width() > 0; }));
    }
    // Where the content area starts, in the root view's points: the stack of canvases fills it.
    double contentAreaStart() { return boundsIn(view->canvasStack(), *view).origin.x; }

    GtkmmStarted started;
    TempHome home;
    EngineDataStores stores{home.dirs()};
    AppState appState{home.preferences()};
    DownloadManager downloads;
    FakeWindowOperations operations;
    std::unique_ptr<ProfileManager> profiles;
    std::unique_ptr<WindowState> state;
    std::unique_ptr<ContentView> view;
    Gtk::Window window;
};
