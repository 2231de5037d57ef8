#include "Views/WebView/UserAgent.h"

#include "Models/Settings/UserAgents.h"
#include "Platform/GObjectPtr.h"

#include <webkit/webkit.h>

const std::string& engineDefaultUserAgent() {
    static const std::string agent = [] {
        auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
        return std::string(webkit_settings_get_user_agent(settings.get()));
    }();
    return agent;
}

std::string configuredUserAgent(bool customUserAgentEnabled, const std::string& globalCustomUserAgent) {
    // A text stored before control characters were kept out of it is cleaned here too.
    std::string custom = withoutControlCharacters(globalCustomUserAgent);
    if (customUserAgentEnabled && !custom.empty())
        return custom;
    return engineDefaultUserAgent() + " " + kApplicationName;
}
