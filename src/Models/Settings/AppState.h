#pragma once

#include "Platform/Preferences.h"

#include <sigc++/sigc++.h>

// Window-level flags: the light backdrop (stored) and the phone farm and about sheet (not stored).
class AppState {
public:
    explicit AppState(Preferences& preferences);

    bool lightMode() const;
    void setLightMode(bool value);

    bool showPhoneFarm() const { return m_showPhoneFarm; }
    void setShowPhoneFarm(bool value);
    bool showAbout() const { return m_showAbout; }
    void setShowAbout(bool value);

    // Emitted after any flag changes.
    sigc::signal<void()> changed;

private:
    Preferences& m_preferences;
    bool m_showPhoneFarm = false;
    bool m_showAbout = false;
};
