#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Platform/Uuid.h"
#include "Views/Backdrop/AbyssEmptyState.h"
#include "Views/Backdrop/PlasmaField.h"
#include "Views/Backdrop/TintedDrawing.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/Covering.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/MountedStack.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/State/WindowState.h"
#include "Views/Window/WindowZoomLayer.h"

#include <giomm/menumodel.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/overlay.h>
#include <gtkmm/windowcontrols.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppState;
class ProfileManager;
class WindowState;

// The main window's root view, back to front: the tinted backdrop with its title strip, the
// plasma (or, in light mode, a faint gradient), the window-zoom layer, the row of the docked
// sidebar and the content area (empty state, one canvas per awake space with only the selected
// one shown, the switch dim, the floating sidebar), the window's rim, and the cover layer where
// the presenter shows the phone farm over everything. It draws the window state (the selection,
// the sidebar's visibility and mode, the dim); the state itself is the window's.
class ContentView : public Gtk::Overlay {
public:
    // A space's canvas as the window makes it, and what it tells of the plasma it covers (none
    // for a canvas that covers nothing).
    struct Canvas {
        template <typename View>
        Canvas(std::unique_ptr<View> view, Covering* covering = nullptr)
            : widget(std::move(view)), cover(covering) {}

        std::unique_ptr<Gtk::Widget> widget;
        Covering* cover;
    };
    using CanvasFactory =
        std::function<Canvas(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel)>;
    // The selected space's tint without a selection or once the space is gone.
    static inline const Gdk::RGBA fallbackTint{0.3, 0.0, 0.9, 1};

    static constexpr int minimumWidth = 1000;
    static constexpr int minimumHeight = 700;
    // The title-bar area along the top of the window, where the window's own buttons lie: the
    // sidebar and the canvases' content lie below it; only the backdrop, the plasma, the scrims
    // and the click catchers reach into it.
    static constexpr int titleBarHeight = WindowState::titleBarHeight;

    ContentView(ProfileManager& profiles, AppState& appState, WindowState& window,
                WindowOperations& operations, CanvasFactory makeCanvas);
    ~ContentView() override;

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
    const TintedDrawing& backdrop() const { return m_backdrop; }
    const PlasmaField& plasma() const { return m_plasma; }
    const Gtk::Widget& dim() const { return m_dim; }
    WindowZoomLayer& zoomLayer() { return m_zoomLayer; }
    // The sidebar of the Overlay mode, over the content.
    SidebarView& floatingSidebar() { return m_floatingSidebar; }
    // The top layer, over everything, for what covers the whole window; it starts absent.
    TransitionBin& coverLayer() { return m_coverBin; }
    // Whether the sidebar is on its way in, out or to another mode's width.
    bool sidebarMoving() const;

protected:
    // Tells the plasma where the shown page's panel covers it whole before the layers are drawn.
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    // The part of the plasma the shown canvas's strip and panel cover whole, in the plasma's
    // points: the panel inside its corners where its last picture is opaque. Empty for none.
    Gdk::Rectangle coveredPlasma();
    void refresh();
    void profilesChanged();
    Gtk::Widget* newCanvas(const Profile& profile);
    void showSelectedCanvas();
    void refreshEmptyState();
    void refreshTint();
    void refreshSidebar();
    void refreshLightMode();
    // The plasma paints the backdrop beneath its glows: the backdrop draws itself only while the
    // plasma is not shown whole (fading, leaving or gone).
    void refreshBackdropCover();

    ProfileManager& m_profiles;
    AppState& m_appState;
    WindowState& m_window;
    CanvasFactory m_makeCanvas;

    // The selection the canvases were last shown for.
    std::optional<Uuid> m_shownProfileID;
    // Whether the cover or a sheet lay over the window when the state last changed.
    bool m_covered = false;
    bool m_lightMode = false;

    TintedDrawing m_backdrop{TintedDrawing::Kind::backdrop};
    PlasmaField m_plasma;
    // Whether the plasma has been given the backdrop to paint beneath its glows.
    bool m_backdropPainted = false;
    TransitionBin m_plasmaBin;
    TintedDrawing m_lightGradient{TintedDrawing::Kind::lightGradient};
    TransitionBin m_lightBin;
    WindowZoomLayer m_zoomLayer;

    ClickThroughBox m_mainRow{Gtk::Orientation::HORIZONTAL, 0};
    SidebarView m_dockedSidebar;
    // The docked sidebar's width, run from one mode's to the other's; in points.
    Animator m_dockedWidth{m_dockedSidebar, SidebarModes::width(SidebarMode::expanded), 0.5};
    SidebarMode m_shownMode = SidebarMode::expanded;
    // Each sidebar is drawn from one picture, its pulsing orbs above it.
    PictureLayer m_dockedLayer;
    TransitionBin m_dockedBin;
    ClickThroughOverlay m_contentArea;
    ClickThroughBox m_contentSpacer;
    std::unique_ptr<AbyssEmptyState> m_emptyState;
    MountedStack m_canvasStack;
    // One canvas per awake space, by id; a stored list may name one id twice, and the first
    // record stands for it, as everywhere else.
    ListReconciler<Profile, Uuid> m_canvases;
    // What each canvas that covers the plasma tells of it, by space id, for the canvases there are.
    std::map<Uuid, Covering*> m_covers;
    Gtk::Box m_dim;
    TransitionBin m_dimBin;
    Gtk::Box m_scrim;
    TransitionBin m_scrimBin;
    SidebarView m_floatingSidebar;
    PictureLayer m_floatingLayer;
    TransitionBin m_floatingBin;

    ClickThroughBox m_titleControls{Gtk::Orientation::HORIZONTAL, 6};
    Gtk::WindowControls m_windowButtons{Gtk::PackType::START};
    Gtk::MenuButton m_primaryMenu;
    TintedDrawing m_rim{TintedDrawing::Kind::rim};
    TransitionBin m_coverBin;
};
