#include "Models/Settings/AppState.h"

AppState::AppState(Preferences& preferences) : m_preferences(preferences) {}

AppState& AppState::shared() {
    static AppState state(Preferences::standard());
    return state;
}

bool AppState::lightMode() const {
    return m_preferences.boolean("MivoLightMode").value_or(false);
}
void AppState::setLightMode(bool value) {
    m_preferences.setBoolean("MivoLightMode", value);
}

void AppState::setShowPhoneFarm(bool value) {
    m_showPhoneFarm = value;
    changed.emit();
}

void AppState::setShowAbout(bool value) {
    m_showAbout = value;
    changed.emit();
}
