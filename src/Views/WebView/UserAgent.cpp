/*
 * Works out the user agent text for new web views, from the custom setting or from the engine's
 * default.
 */
#include "Views/WebView/UserAgent.h"

#include "Models/Settings/UserAgents.h"
#include "Platform/GObjectPtr.h"

#include <webkit/webkit.h>

const std::string& engineDefaultUserAgent() {
    // Read from fresh settings on the first call, then kept.
    static const std::string agent = [] {
        auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
        return std::string(webkit_settings_get_user_agent(settings.get()));
    }();
    return agent;
}

std::string configuredUserAgent(bool customUserAgentEnabled, const std::string& globalCustomUserAgent) {
    // With nothing to send, falls through to the default below.
    if (customUserAgentEnabled)
        if (auto custom = userAgentToSend(globalCustomUserAgent))
            return *custom;
    return engineDefaultUserAgent() + " " + kApplicationName;
}
