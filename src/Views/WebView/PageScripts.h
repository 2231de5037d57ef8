#pragma once

#include <string>

// The browser's own scripts put into every tab web view, and the script world their bridges
// answer in. An empty text installs nothing in its place.
struct PageScripts {
    // Document start, all frames.
    std::string adSlotHider;
    // Document end, main frame only.
    std::string captureAndTheme;
    // Document start, main frame only; only with safe mode on.
    std::string safeModePolicy;
    // The world the scripts above run in and the bridges listen to; empty for the page's own.
    std::string world;
};

inline const char* const kCredentialsBridge = "credentialsBridge";
inline const char* const kThemeColorBridge = "themeColorBridge";
