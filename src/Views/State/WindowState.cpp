/*
 * Holds the window's view state and tells observers when it changes. Setters return early when
 * nothing would change, and otherwise store first and emit afterwards. Selecting a space takes two
 * steps, a dim phase and a delayed apply. Flags that belong to the models are written to them, and
 * their signals come back through modelChanged(), which emits only if a flag differs from the last
 * ones seen.
 */
#include "Views/State/WindowState.h"

#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/MainQueue.h"

// The seen flags are read from the models here, so the model references must stay declared before
// them in the class.
WindowState::WindowState(ProfileManager& profiles, AppState& appState, DownloadManager& downloads)
    : m_profiles(profiles), m_appState(appState), m_downloads(downloads), m_seenFlags(modelFlags()) {
    m_appState.changed.connect(sigc::mem_fun(*this, &WindowState::modelChanged));
    // Told of every item's progress too: only a change of the panel flag counts here.
    m_downloads.changed.connect(sigc::mem_fun(*this, &WindowState::modelChanged));
}

void WindowState::switchTo(const Uuid& id) {
    // Compares with the applied selection, which stays the old one until the delay is over.
    if (m_selectedProfileID == id)
        return;
    m_transitionPhase = true;
    changed.emit();
    // The id is captured by value, since the caller's reference may be gone when the call runs.
    // The guard ties the call to this object's life.
    MainQueue::postAfter(switchDelay, m_life.guard([this, id] { applySwitch(id); }));
}

void WindowState::applySwitch(const Uuid& id) {
    // Selection, phase and visibility are all set before the first signal, so observers never see
    // a half-applied switch.
    m_selectedProfileID = id;
    m_transitionPhase = false;
    if (m_sidebarMode == SidebarMode::overlay)
        m_isSidebarVisible = false;
    changed.emit();
    switched.emit();
}

std::shared_ptr<BrowserViewModel> WindowState::selectedTabList() const {
    if (!m_selectedProfileID)
        return nullptr;
    const auto& models = m_profiles.viewModels();
    auto found = models.find(*m_selectedProfileID);
    // A space without a view model gives null, just like no selection.
    return found != models.end() ? found->second : nullptr;
}

void WindowState::setSidebarVisible(bool visible) {
    if (m_isSidebarVisible == visible)
        return;
    m_isSidebarVisible = visible;
    changed.emit();
}

void WindowState::setSidebarMode(SidebarMode mode) {
    if (m_sidebarMode == mode)
        return;
    m_sidebarMode = mode;
    changed.emit();
}

bool WindowState::isPresented(Presentation presentation) const {
    switch (presentation) {
    case Presentation::about:
        return m_appState.showAbout();
    case Presentation::phoneFarm:
        return m_appState.showPhoneFarm();
    case Presentation::downloads:
        return m_downloads.showPanel();
    case Presentation::extensions:
    case Presentation::settings:
    case Presentation::addProfile:
    case Presentation::addGroup:
    case Presentation::farmExtensions:
    case Presentation::history:
    case Presentation::vault:
        break;
    }
    // The cases that break out above are kept in this window's own set.
    return m_presented.count(presentation) > 0;
}

void WindowState::setPresented(Presentation presentation, bool presented) {
    // The model's flags tell through the model, which comes back here.
    switch (presentation) {
    case Presentation::about:
        if (m_appState.showAbout() != presented)
            m_appState.setShowAbout(presented);
        // No signal from here: modelChanged() emits it once the model has told of the change.
        return;
    case Presentation::phoneFarm:
        if (m_appState.showPhoneFarm() != presented)
            m_appState.setShowPhoneFarm(presented);
        return;
    case Presentation::downloads:
        m_downloads.setShowPanel(presented);
        return;
    case Presentation::extensions:
    case Presentation::settings:
    case Presentation::addProfile:
    case Presentation::addGroup:
    case Presentation::farmExtensions:
    case Presentation::history:
    case Presentation::vault:
        break;
    }
    // Asking for the state it already has emits nothing.
    if ((m_presented.count(presentation) > 0) == presented)
        return;
    if (presented)
        m_presented.insert(presentation);
    else
        m_presented.erase(presentation);
    changed.emit();
}

WindowState::ModelFlags WindowState::modelFlags() const {
    return {m_appState.showAbout(), m_appState.showPhoneFarm(), m_downloads.showPanel()};
}

void WindowState::modelChanged() {
    ModelFlags now = modelFlags();
    // Download progress with the panel still open gives the same three flags, so it ends here.
    if (now == m_seenFlags)
        return;
    // Stored before emitting, so an observer that sets another flag meanwhile is compared with the
    // current values.
    m_seenFlags = now;
    changed.emit();
}
