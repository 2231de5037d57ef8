#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/GObjectPtr.h"
#include "Platform/WebsiteDataStore.h"
#include "Views/WebView/PageScripts.h"

#include <webkit/webkit.h>

#include <string>
#include <vector>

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
    // The script-message handlers of the content manager, whose messages the web view hands to
    // its bridge handler.
    std::vector<std::string> bridges;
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

// What every web view the browser makes starts from: the store's session, a content manager of
// its own with nothing in it, and the engine's settings with the display's drawing policy.
WebViewConfiguration makeBaseWebViewConfiguration(WebsiteDataStorePtr dataStore);

// Registers a bridge on the configuration's content manager, in its bridge world.
void addBridge(WebViewConfiguration& configuration, const std::string& name);

// Builds a configuration for a new web view of the space from the settings as they are now.
WebViewConfiguration makeWebViewConfiguration(const Profile& profile, WebViewConfigurationSources& sources);
