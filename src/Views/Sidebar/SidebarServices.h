#pragma once

#include "Views/Sidebar/StorePage.h"

#include <string>

class AppState;
class ProfileManager;

// What the spaces sidebar works with, handed down from the application's services.
struct SidebarServices {
    ProfileManager& profiles;
    AppState& appState;
    // The page Store Automation opens.
    std::string storeAddress = storePageAddress();
};
