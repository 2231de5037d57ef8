#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/GObjectPtr.h"
#include "Platform/WebsiteDataStore.h"
#include "Views/WebView/PageScripts.h"

#include <webkit/webkit.h>

#include <string>

class ProfileManager;
class SettingsManager;
class UserContentSource;

// What a web view's configuration was built from. A pooled web view is handed out only when its
// key equals the key a new web view would get now, so a changed setting reaches every new tab.
struct WebViewConfigurationKey {
    bool isPersistent = true;
    bool isJavaScriptEnabled = true;
    bool safeMode = false;
    bool blockTrackers = false;
    std::string userAgent;
    std::string extensionsFingerprint;
    // Empty when blocking is off, since the blocker then adds nothing.
    std::string contentBlockerFingerprint;

    bool operator==(const WebViewConfigurationKey&) const = default;
};

// The construct-time parts of a new web view, fixed once it is made.
struct WebViewConfiguration {
    WebsiteDataStorePtr dataStore;
    GObjectPtr<WebKitUserContentManager> userContentManager;
    GObjectPtr<WebKitSettings> settings;
    // The user agent the web view sends while its space sets none of its own.
    std::string userAgent;
    // The world the bridges answer in (empty: the page's own).
    std::string bridgeWorld;
    // Enforced on every page as if its server had sent it; empty for none.
    std::string contentSecurityPolicy;
    WebViewConfigurationKey key;
};

// Where a configuration's parts come from.
struct WebViewConfigurationSources {
    SettingsManager& settings;
    ProfileManager& profiles;
    UserContentSource& extensions;
    UserContentSource& contentBlocker;
    const PageScripts& scripts;
};

// Builds a configuration for a new web view of the space from the settings as they are now.
WebViewConfiguration makeWebViewConfiguration(const Profile& profile, WebViewConfigurationSources& sources);
