/*
 * Holds the window flags, the light backdrop in the preferences and the others in memory; setters
 * store before they emit, so a handler reads the new value.
 */
#include "Models/Settings/AppState.h"

AppState::AppState(Preferences& preferences) : m_preferences(preferences) {}

bool AppState::lightMode() const {
    return m_preferences.boolean("MivoLightMode").value_or(false);
}
void AppState::setLightMode(bool value) {
    m_preferences.setBoolean("MivoLightMode", value);
    changed.emit();
}

void AppState::setShowPhoneFarm(bool value) {
    m_showPhoneFarm = value;
    changed.emit();
}

void AppState::setShowAbout(bool value) {
    m_showAbout = value;
    changed.emit();
}
