#include "Views/WebView/WebViewConfiguration.h"

#include "Models/Browsing/UserContentSource.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/WebView/DrawingPolicy.h"
#include "Views/WebView/EngineUserContent.h"
#include "Views/WebView/UserAgent.h"

WebViewConfiguration makeWebViewConfiguration(const Profile& profile, WebViewConfigurationSources& sources) {
    WebViewConfiguration configuration;
    configuration.dataStore = sources.profiles.dataStore(profile);
    configuration.key.isPersistent = configuration.dataStore && configuration.dataStore->isPersistent();

    configuration.userAgent = configuredUserAgent(sources.settings.customUserAgentEnabled(),
                                                  sources.settings.globalCustomUserAgent());
    configuration.key.userAgent = configuration.userAgent;

    auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
    applyDrawingPolicy(settings.get());
    webkit_settings_set_enable_developer_extras(settings.get(), TRUE);
    webkit_settings_set_media_playback_requires_user_gesture(settings.get(), TRUE);
    // The switch stops the pages' own scripts only: the browser's injected scripts and bridges
    // need the engine's scripting left on.
    configuration.key.isJavaScriptEnabled = sources.settings.isJavaScriptEnabled();
    webkit_settings_set_enable_javascript(settings.get(), TRUE);
    webkit_settings_set_enable_javascript_markup(settings.get(), configuration.key.isJavaScriptEnabled);
    // Without this the engine drops window.open() silently and the pop-up policy never sees it.
    webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), TRUE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings.get(), TRUE);
    webkit_settings_set_user_agent(settings.get(), configuration.userAgent.c_str());

    const PageScripts& scripts = sources.scripts;
    configuration.bridgeWorld = scripts.world;
    auto manager = GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
    EngineUserContent content(manager.get());
    content.addScript({scripts.adSlotHider, UserScript::Time::documentStart, true, ""});
    content.addScript({scripts.captureAndTheme, UserScript::Time::documentEnd, false, scripts.world});
    const char* world = scripts.world.empty() ? nullptr : scripts.world.c_str();
    webkit_user_content_manager_register_script_message_handler(manager.get(), kCredentialsBridge, world);
    webkit_user_content_manager_register_script_message_handler(manager.get(), kThemeColorBridge, world);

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
        webkit_settings_set_enable_webgl(settings.get(), FALSE);
        // At document start a page has no head for the script to add its policy to; the engine
        // enforces the same policy on every page of this web view.
        configuration.contentSecurityPolicy = kSafeModePolicy;
    }

    configuration.userContentManager = std::move(manager);
    configuration.settings = std::move(settings);
    return configuration;
}
