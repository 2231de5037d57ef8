#pragma once

#include "Platform/Preferences.h"

#include <sigc++/sigc++.h>

// Window-level flags: the light backdrop (stored) and the phone farm and about sheet (not stored).
class AppState {
public:
    explicit AppState(Preferences& preferences);
    static AppState& shared();

    // Writing it notifies nobody: its writer emits `changed` first, then writes the negation.
    bool lightMode() const;
    void setLightMode(bool value);

    bool showPhoneFarm() const { return m_showPhoneFarm; }
    void setShowPhoneFarm(bool value);
    bool showAbout() const { return m_showAbout; }
    void setShowAbout(bool value);

    sigc::signal<void()> changed;

private:
    Preferences& m_preferences;
    bool m_showPhoneFarm = false;
    bool m_showAbout = false;
};
