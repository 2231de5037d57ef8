#include "Views/WebView/WebViewConfiguration.h"

#include "Models/Browsing/UserContentSource.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/GOwned.h"
#include "Views/WebView/DrawingPolicy.h"
#include "Views/WebView/EngineUserContent.h"
#include "Views/WebView/UserAgent.h"

#include <string_view>

WebViewConfiguration makeBaseWebViewConfiguration(WebsiteDataStorePtr dataStore) {
    WebViewConfiguration configuration;
    configuration.dataStore = std::move(dataStore);
    configuration.key.isPersistent = configuration.dataStore && configuration.dataStore->isPersistent();
    configuration.userContentManager =
        GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
    configuration.settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
    applyDrawingPolicy(configuration.settings.get());
    return configuration;
}

namespace {
// What the safe-mode caption promises besides the policy: no local file access and none of the
// riskier page interfaces. Each is set, not left to the engine's defaults, which differ (the
// media stream is on by default).
void restrictForSafeMode(WebKitSettings* settings) {
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
    webkit_settings_set_enable_webrtc(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    // The asynchronous clipboard (navigator.clipboard) has no setting of its own, only a feature.
    GOwned<WebKitFeatureList, webkit_feature_list_unref> features(webkit_settings_get_all_features());
    for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
        std::string_view id = webkit_feature_get_identifier(feature);
        if (id == "AsyncClipboardAPI" || id == "DOMPasteAllowed" || id == "DOMPasteAccessRequests")
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
}
} // namespace

void addBridge(WebViewConfiguration& configuration, const std::string& name) {
    const std::string& world = configuration.bridgeWorld;
    webkit_user_content_manager_register_script_message_handler(
        configuration.userContentManager.get(), name.c_str(), world.empty() ? nullptr : world.c_str());
    configuration.bridges.push_back(name);
}

WebViewConfiguration makeWebViewConfiguration(const Profile& profile, WebViewConfigurationSources& sources) {
    WebViewConfiguration configuration = makeBaseWebViewConfiguration(sources.profiles.dataStore(profile));

    configuration.userAgent = configuredUserAgent(sources.settings.customUserAgentEnabled(),
                                                  sources.settings.globalCustomUserAgent());
    configuration.key.userAgent = configuration.userAgent;

    WebKitSettings* settings = configuration.settings.get();
    webkit_settings_set_enable_developer_extras(settings, TRUE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, TRUE);
    // The switch stops the pages' own scripts only: the browser's injected scripts and bridges
    // need the engine's scripting left on.
    configuration.key.isJavaScriptEnabled = sources.settings.isJavaScriptEnabled();
    webkit_settings_set_enable_javascript(settings, TRUE);
    webkit_settings_set_enable_javascript_markup(settings, configuration.key.isJavaScriptEnabled);
    // Without this the engine drops window.open() silently and the pop-up policy never sees it.
    webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, TRUE);
    webkit_settings_set_user_agent(settings, configuration.userAgent.c_str());

    const PageScripts& scripts = sources.scripts;
    configuration.bridgeWorld = scripts.world;
    EngineUserContent content(configuration.userContentManager.get());
    content.addScript({scripts.adSlotHider, UserScript::Time::documentStart, true, ""});
    content.addScript({scripts.captureAndTheme, UserScript::Time::documentEnd, false, scripts.world});
    addBridge(configuration, credentialsBridgeName);
    addBridge(configuration, themeColorBridgeName);

    sources.extensions.apply(content);
    configuration.key.extensionsFingerprint = sources.extensions.fingerprint();

    configuration.key.blockTrackers = sources.settings.blockTrackers();
    if (configuration.key.blockTrackers) {
        sources.contentBlocker.apply(content);
        configuration.key.contentBlockerFingerprint = sources.contentBlocker.fingerprint();
    }

    configuration.key.safeMode = sources.settings.safeMode();
    if (configuration.key.safeMode) {
        content.addScript({scripts.safeModePolicy, UserScript::Time::documentStart, false, ""});
        restrictForSafeMode(settings);
        // At document start a page has no head for the script to add its policy to; the engine
        // enforces the same policy on every page of this web view.
        configuration.contentSecurityPolicy = safeModePolicyText;
    }
    return configuration;
}
