#pragma once

#include <string>

// The browser's own scripts put into every tab web view, and the script world their bridges
// answer in. An empty text installs nothing in its place.
struct PageScripts {
    // Document start, all frames, in the page's world.
    std::string adSlotHider;
    // Document end, main frame only, in the bridges' world.
    std::string captureAndTheme;
    // Document start, main frame only, in the page's world; only with safe mode on.
    std::string safeModePolicy;
    // The world the capture script runs in and the bridges listen to; empty for the page's own.
    // A private world keeps the bridges out of reach of the page's scripts and frames.
    std::string world;

    // The browser's scripts, read from its resources, with the bridges in a private world.
    static const PageScripts& standard();
};

inline const char* const credentialsBridgeName = "credentialsBridge";
inline const char* const themeColorBridgeName = "themeColorBridge";
// Applied to every page loaded with safe mode on, as if the server had sent it.
inline const char* const safeModePolicyText =
    "default-src 'self' https: data: 'unsafe-inline' 'unsafe-eval'; "
    "current-script 'self'; object-src 'none';";
