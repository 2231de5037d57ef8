#pragma once

#include "Models/Settings/SearchEngine.h"
#include "Platform/Preferences.h"

#include <string>

// The user's browsing settings. Each is read from its preference when it is needed (the default
// when the key is absent, which is not written) and written at once.
class SettingsManager {
public:
    explicit SettingsManager(Preferences& preferences);

    bool isJavaScriptEnabled() const;
    void setIsJavaScriptEnabled(bool value);
    bool httpsOnlyMode() const;
    void setHttpsOnlyMode(bool value);
    bool safeMode() const;
    void setSafeMode(bool value);
    bool blockTrackers() const;
    void setBlockTrackers(bool value);
    SearchEngine defaultSearchEngine() const;
    void setDefaultSearchEngine(SearchEngine engine);
    bool customUserAgentEnabled() const;
    void setCustomUserAgentEnabled(bool value);
    std::string globalCustomUserAgent() const;
    // Stored as typed; what is sent of it is `userAgentToSend`'s.
    void setGlobalCustomUserAgent(const std::string& userAgent);

private:
    bool flag(const char* key, bool fallback) const;

    Preferences& m_preferences;
};
