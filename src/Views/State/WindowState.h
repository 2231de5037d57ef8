#pragma once

#include "Platform/LifeToken.h"
#include "Platform/Uuid.h"
#include "Views/State/Presentation.h"
#include "Views/State/SidebarMode.h"

#include <sigc++/sigc++.h>

#include <memory>
#include <optional>
#include <set>

class AppState;
class BrowserViewModel;
class DownloadManager;
class ProfileManager;

// The main window's own view state, observed like a model by the root view, the canvases, the
// shortcuts, the sidebar and the presenter: the selected space, the sidebar's visibility and mode,
// the switch's dim phase and what is presented. None of it is stored: every window starts with
// no selection, the sidebar shown and expanded, nothing presented. The window flags the model
// keeps (the about sheet and the phone farm in `AppState`, the downloads panel in
// `DownloadManager`) are read and written through here, so views ask this one place.
class WindowState : public sigc::trackable {
public:
    static constexpr double switchDelay = 0.05;
    // The height of the window's title-bar area, over the top of its content: the window's own
    // buttons lie there, so no control of the sidebar or a canvas does.
    static constexpr int titleBarHeight = 38;

    WindowState(ProfileManager& profiles, AppState& appState, DownloadManager& downloads);
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // Selects a space: the dim phase starts, and 0.05 s later the id becomes the selection, the
    // phase ends, a floating sidebar closes and `switched` follows `changed`. Picking the selected
    // space again does nothing. The space is not checked; the selection is never cleared.
    void switchTo(const Uuid& id);
    const std::optional<Uuid>& selectedProfileID() const { return m_selectedProfileID; }
    bool transitionPhase() const { return m_transitionPhase; }
    // The selected space's tab list; none without a selection or while it sleeps.
    std::shared_ptr<BrowserViewModel> selectedTabList() const;

    bool isSidebarVisible() const { return m_isSidebarVisible; }
    void setSidebarVisible(bool visible);
    void toggleSidebar() { setSidebarVisible(!m_isSidebarVisible); }
    SidebarMode sidebarMode() const { return m_sidebarMode; }
    void setSidebarMode(SidebarMode mode);

    bool isPresented(Presentation presentation) const;
    void setPresented(Presentation presentation, bool presented);
    void present(Presentation presentation) { setPresented(presentation, true); }
    void dismiss(Presentation presentation) { setPresented(presentation, false); }
    void togglePresented(Presentation presentation) {
        setPresented(presentation, !isPresented(presentation));
    }

    // Emitted after anything above changes.
    sigc::signal<void()> changed;
    // Emitted after a switch has been applied, once `changed` has been told.
    sigc::signal<void()> switched;

private:
    struct ModelFlags {
        bool about = false;
        bool phoneFarm = false;
        bool downloads = false;
        bool operator==(const ModelFlags&) const = default;
    };

    void applySwitch(const Uuid& id);
    ModelFlags modelFlags() const;
    // The model's window flags changed, or something else of those models did.
    void modelChanged();

    ProfileManager& m_profiles;
    AppState& m_appState;
    DownloadManager& m_downloads;
    std::optional<Uuid> m_selectedProfileID;
    bool m_transitionPhase = false;
    bool m_isSidebarVisible = true;
    SidebarMode m_sidebarMode = SidebarMode::expanded;
    std::set<Presentation> m_presented;
    ModelFlags m_seenFlags;
    LifeToken m_life;
};
