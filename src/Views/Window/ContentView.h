#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"
#include "Platform/Uuid.h"
#include "Views/Backdrop/AbyssEmptyState.h"
#include "Views/Backdrop/PlasmaField.h"
#include "Views/Backdrop/TintedDrawing.h"
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/MountedStack.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/State/SidebarMode.h"
#include "Views/Window/PhoneFarmPlaceholder.h"
#include "Views/Window/ShortcutCommands.h"
#include "Views/Window/SidebarPlaceholder.h"
#include "Views/Window/WindowZoomLayer.h"

#include <giomm/menumodel.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/overlay.h>
#include <gtkmm/windowcontrols.h>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class ProfileManager;

// The main window's root view, back to front: the tinted backdrop with its title strip, the
// plasma (or, in light mode, a faint gradient), the window-zoom layer, the row of the docked
// sidebar and the content area (empty state, one canvas per awake space with only the selected
// one shown, the switch dim, the floating sidebar), the window's rim, and the phone farm over
// everything while it is open. It owns the window's view state: the selection, the sidebar's
// visibility and mode, the dim. None of it is stored.
class ContentView : public Gtk::Overlay, public ShortcutTarget {
public:
    using CanvasFactory = std::function<std::unique_ptr<Gtk::Widget>(const Profile& profile,
                                                                     std::shared_ptr<BrowserViewModel> tabs)>;

    static constexpr double switchDelay = 0.05;
    static constexpr int minimumWidth = 1000;
    static constexpr int minimumHeight = 700;

    ContentView(ProfileManager& profiles, AppState& appState, WindowOperations& window,
                CanvasFactory makeCanvas);
    ~ContentView() override;

    // Selects a space: the content dims, and 0.05 s later the space's canvas is shown and the dim
    // fades. Picking the selected space again does nothing. The space is not checked.
    void switchTo(const Uuid& id);

    const std::optional<Uuid>& selectedProfileID() const { return m_selectedProfileID; }
    bool transitionPhase() const { return m_transitionPhase; }
    bool isSidebarVisible() const { return m_isSidebarVisible; }
    void setSidebarVisible(bool visible);
    SidebarMode sidebarMode() const { return m_sidebarMode; }
    void setSidebarMode(SidebarMode mode);
    // The selected space's accent colour, else the fallback violet.
    Gdk::RGBA activeTint() const;
    // The selected space's tab list; none without a selection or while it sleeps.
    std::shared_ptr<BrowserViewModel> activeVM() const;

    void setPrimaryMenu(const Glib::RefPtr<Gio::MenuModel>& menu);
    Gtk::MenuButton& primaryMenu() { return m_primaryMenu; }

    // The canvas of an awake space, and the stack that shows the selected one.
    Gtk::Widget* canvas(const Uuid& id) const { return m_canvases.rowOf(id); }
    const MountedStack& canvasStack() const { return m_canvasStack; }
    std::size_t canvasCount() const { return m_canvases.size(); }
    const AbyssEmptyState* emptyState() const { return m_emptyState.get(); }
    const Gtk::Widget& dim() const { return m_dim; }
    WindowZoomLayer& zoomLayer() { return m_zoomLayer; }

    // Emitted after a switch has been applied (the selection set, the dim leaving).
    sigc::signal<void()> switched;

    std::shared_ptr<BrowserViewModel> selectedTabList() override { return activeVM(); }
    void toggleSidebar() override { setSidebarVisible(!m_isSidebarVisible); }

private:
    bool applySwitch(Uuid id);
    void profilesChanged();
    Gtk::Widget* newCanvas(const Profile& profile);
    void showSelectedCanvas();
    void refreshTint();
    void refreshSidebar();
    void refreshAppState();

    ProfileManager& m_profiles;
    AppState& m_appState;
    CanvasFactory m_makeCanvas;

    std::optional<Uuid> m_selectedProfileID;
    bool m_isSidebarVisible = true;
    SidebarMode m_sidebarMode = SidebarMode::expanded;
    bool m_transitionPhase = false;
    bool m_lightMode = false;
    bool m_showPhoneFarm = false;

    TintedDrawing m_backdrop{TintedDrawing::Kind::backdrop};
    PlasmaField m_plasma;
    TransitionBin m_plasmaBin;
    TintedDrawing m_lightGradient{TintedDrawing::Kind::lightGradient};
    TransitionBin m_lightBin;
    WindowZoomLayer m_zoomLayer;

    ClickThroughBox m_mainRow{Gtk::Orientation::HORIZONTAL, 0};
    SidebarPlaceholder m_dockedSidebar;
    TransitionBin m_dockedBin;
    ClickThroughOverlay m_contentArea;
    ClickThroughBox m_contentSpacer;
    std::unique_ptr<AbyssEmptyState> m_emptyState;
    MountedStack m_canvasStack;
    // One canvas per awake space, by id; a stored list may name one id twice, and the first
    // record stands for it, as everywhere else.
    ListReconciler<Profile, Uuid> m_canvases;
    Gtk::Box m_dim;
    TransitionBin m_dimBin;
    Gtk::Box m_scrim;
    TransitionBin m_scrimBin;
    SidebarPlaceholder m_floatingSidebar;
    TransitionBin m_floatingBin;

    ClickThroughBox m_titleControls{Gtk::Orientation::HORIZONTAL, 6};
    Gtk::WindowControls m_windowButtons{Gtk::PackType::START};
    Gtk::MenuButton m_primaryMenu;
    TintedDrawing m_rim{TintedDrawing::Kind::rim};
    PhoneFarmPlaceholder m_farm;
    TransitionBin m_farmBin;
};
