#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/State/WindowState.h"
#include "support/TempHome.h"

// A window state on the real managers of a temporary home, which holds its one default space.
struct WindowStateHome {
    TempHome home;
    EngineDataStores stores{home.dirs()};
    ProfileManager profiles{home.preferences(), stores};
    AppState appState{home.preferences()};
    DownloadManager downloads;
    WindowState state{profiles, appState, downloads};
};
