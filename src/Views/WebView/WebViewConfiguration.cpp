#include "Views/WebView/WebViewConfiguration.h"

#include "Models/Spaces/ProfileManager.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Browsing/UserContentSource.h"
#include "Views/WebView/UserAgent.h"

namespace {
void addScript(WebKitUserContentManager* manager, const std::string& source,
               WebKitUserScriptInjectionTime time, WebKitUserContentInjectedFrames frames,
               const std::string& world) {
    if (source.empty())
        return;
    WebKitUserScript* script =
        world.empty()
            ? webkit_user_script_new(source.c_str(), frames, time, nullptr, nullptr)
            : webkit_user_script_new_for_world(source.c_str(), frames, time, world.c_str(), nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}
} // namespace

WebViewConfiguration makeWebViewConfiguration(const Profile& profile, WebViewConfigurationSources& sources) {
    WebViewConfiguration configuration;
    configuration.dataStore = sources.profiles.dataStore(profile);
    configuration.key.isPersistent = configuration.dataStore && configuration.dataStore->isPersistent();

    configuration.userAgent = configuredUserAgent(sources.settings.customUserAgentEnabled(),
                                                  sources.settings.globalCustomUserAgent());
    configuration.key.userAgent = configuration.userAgent;

    auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
    webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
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
    addScript(manager.get(), scripts.adSlotHider, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
              WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, "");
    addScript(manager.get(), scripts.captureAndTheme, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END,
              WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, scripts.world);
    const char* world = scripts.world.empty() ? nullptr : scripts.world.c_str();
    webkit_user_content_manager_register_script_message_handler(manager.get(), kCredentialsBridge, world);
    webkit_user_content_manager_register_script_message_handler(manager.get(), kThemeColorBridge, world);

    sources.extensions.apply(manager.get());
    configuration.key.extensionsFingerprint = sources.extensions.fingerprint();

    configuration.key.blockTrackers = sources.settings.blockTrackers();
    if (configuration.key.blockTrackers) {
        sources.contentBlocker.apply(manager.get());
        configuration.key.contentBlockerFingerprint = sources.contentBlocker.fingerprint();
    }

    configuration.key.safeMode = sources.settings.safeMode();
    if (configuration.key.safeMode) {
        addScript(manager.get(), scripts.safeModePolicy, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                  WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, "");
        webkit_settings_set_enable_webgl(settings.get(), FALSE);
        // At document start a page has no head for the script to add its policy to; the engine
        // enforces the same policy on every page of this web view.
        configuration.contentSecurityPolicy = kSafeModePolicy;
    }

    configuration.userContentManager = std::move(manager);
    configuration.settings = std::move(settings);
    return configuration;
}
