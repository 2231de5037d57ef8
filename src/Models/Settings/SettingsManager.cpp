/*
 * Reads and writes each browsing setting straight through the shared preferences. No value is held
 * here, so a getter looks its key up again on each call. The yes/no getters share one helper that
 * supplies the default, and a getter and its setter are tied together only by using the same key
 * text.
 */
#include "Models/Settings/SettingsManager.h"

#include "Models/Settings/UserAgents.h"

SettingsManager::SettingsManager(Preferences& preferences) : m_preferences(preferences) {}

bool SettingsManager::flag(const char* key, bool fallback) const {
    return m_preferences.boolean(key).value_or(fallback);
}

bool SettingsManager::isJavaScriptEnabled() const {
    return flag("isJavaScriptEnabled", true);
}
void SettingsManager::setIsJavaScriptEnabled(bool value) {
    m_preferences.setBoolean("isJavaScriptEnabled", value);
}
bool SettingsManager::httpsOnlyMode() const {
    return flag("httpsOnlyMode", false);
}
void SettingsManager::setHttpsOnlyMode(bool value) {
    m_preferences.setBoolean("httpsOnlyMode", value);
}
bool SettingsManager::safeMode() const {
    return flag("safeMode", false);
}
void SettingsManager::setSafeMode(bool value) {
    m_preferences.setBoolean("safeMode", value);
}
bool SettingsManager::blockTrackers() const {
    return flag("blockTrackers", true);
}
void SettingsManager::setBlockTrackers(bool value) {
    m_preferences.setBoolean("blockTrackers", value);
}

// Google stands in for two cases: nothing is stored, or the stored text is not one of the known
// raw texts. The unknown text is left in the preferences.
SearchEngine SettingsManager::defaultSearchEngine() const {
    auto stored = m_preferences.text("defaultSearchEngine");
    return stored ? searchEngineFromRaw(*stored).value_or(SearchEngine::google) : SearchEngine::google;
}
void SettingsManager::setDefaultSearchEngine(SearchEngine engine) {
    m_preferences.setText("defaultSearchEngine", rawValue(engine));
}

bool SettingsManager::customUserAgentEnabled() const {
    return flag("customUserAgentEnabled", false);
}
void SettingsManager::setCustomUserAgentEnabled(bool value) {
    m_preferences.setBoolean("customUserAgentEnabled", value);
}

// The default is used only when the preferences give no text. The result is not checked against
// the header's grammar here.
std::string SettingsManager::globalCustomUserAgent() const {
    return m_preferences.text("globalCustomUserAgent").value_or(kDefaultDesktopUserAgent);
}
void SettingsManager::setGlobalCustomUserAgent(const std::string& userAgent) {
    m_preferences.setText("globalCustomUserAgent", userAgent);
}
