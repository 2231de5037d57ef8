#include "Views/Window/ContentView.h"

#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Kit/SpaceTint.h"
#include "Views/Sidebar/ModeMenu.h"
#include "Views/State/WindowState.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/snapshot.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
constexpr Motion sidebarSpring = Motion::spring(0.3, 0.82);
constexpr Motion dimIn = Motion::easeIn(0.05);
constexpr Motion dimOut = Motion::easeOut(0.1);
constexpr Motion lightModeMotion = Motion::easeInOut(0.4);
constexpr Motion farmSpring = Motion::spring(0.35, 0.85);

void frameSidebar(SidebarView& sidebar, bool floating) {
    sidebar.setFloating(floating);
    sidebar.setShadows(
        {floating ? Shadow{Gdk::RGBA(0, 0, 0, 0.6), 40, 8, 0} : Shadow{Gdk::RGBA(0, 0, 0, 0.4), 30, 5, 5}});
    sidebar.setHairline(
        Hairline{0.5, Gradient::diagonal({white(floating ? 0.4 : 0.35), white(0.08), white(0)})});
    int outer = floating ? 6 : 12;
    sidebar.set_margin_start(outer);
    sidebar.set_margin_top(ContentView::titleBarHeight + outer);
    sidebar.set_margin_bottom(outer);
    sidebar.set_margin_end(floating ? 0 : 4);
}
} // namespace

ContentView::ContentView(ProfileManager& profiles, AppState& appState, WindowState& window,
                         WindowOperations& operations, CanvasFactory makeCanvas)
    : m_profiles(profiles), m_appState(appState), m_window(window), m_makeCanvas(std::move(makeCanvas)),
      m_lightMode(appState.lightMode()), m_plasmaBin(TransitionBin::Kind::fade, lightModeMotion),
      m_lightBin(TransitionBin::Kind::fade, lightModeMotion), m_zoomLayer(operations),
      m_dockedSidebar({profiles, appState}, window),
      m_dockedBin(TransitionBin::Kind::slideAndFade, sidebarSpring),
      m_canvases(m_canvasStack, {.key = [](const Profile& profile) { return profile.id; },
                                 .make = [this](const Profile& profile) { return newCanvas(profile); },
                                 .wanted = [](const Profile& profile) { return !profile.isSleeping; }}),
      m_dimBin(TransitionBin::Kind::fade, dimIn), m_scrimBin(TransitionBin::Kind::fade, sidebarSpring),
      m_floatingSidebar({profiles, appState}, window),
      m_floatingBin(TransitionBin::Kind::slideAndFade, sidebarSpring),
      m_coverBin(TransitionBin::Kind::slideAndFade, farmSpring) {
    set_name("ContentView");
    set_size_request(minimumWidth, minimumHeight);
    set_child(m_backdrop);

    m_plasma.setOpacity(0.65);
    m_plasmaBin.setChild(&m_plasma);
    m_plasmaBin.progressed.connect(sigc::mem_fun(*this, &ContentView::refreshBackdropCover));
    m_lightBin.setChild(&m_lightGradient);
    for (auto* ambient : {&m_plasmaBin, &m_lightBin}) {
        ambient->set_can_target(false);
        add_overlay(*ambient);
    }
    if (m_lightMode)
        m_plasmaBin.setShownAtOnce(false);
    else
        m_lightBin.setShownAtOnce(false);
    refreshBackdropCover();
    add_overlay(m_zoomLayer);

    // The main row: the docked sidebar and the content area.
    m_dockedLayer.setChild(&m_dockedSidebar);
    m_dockedBin.setChild(&m_dockedLayer);
    // Coming and going, the docked sidebar takes the content area's room with it.
    m_dockedBin.setCollapses(Gtk::Orientation::HORIZONTAL);
    auto fitDockedWidth = [this] {
        m_dockedSidebar.set_size_request(static_cast<int>(std::lround(m_dockedWidth.value())), -1);
    };
    m_dockedWidth.changed.connect(fitDockedWidth);
    fitDockedWidth();
    frameSidebar(m_dockedSidebar, false);
    m_mainRow.append(m_dockedBin);
    m_contentArea.set_hexpand(true);
    m_contentSpacer.set_hexpand(true);
    m_contentSpacer.set_vexpand(true);
    m_contentArea.set_child(m_contentSpacer);
    m_canvasStack.set_name("CanvasStack");
    m_contentArea.add_overlay(m_canvasStack);
    m_dim.add_css_class("mivo-dim");
    m_dim.set_can_target(false);
    m_dimBin.setChild(&m_dim);
    m_dimBin.set_can_target(false);
    m_dimBin.setShownAtOnce(false);
    m_contentArea.add_overlay(m_dimBin);
    m_scrim.add_css_class("mivo-scrim");
    auto scrimClick = Gtk::GestureClick::create();
    scrimClick->signal_pressed().connect([this](int presses, double, double) {
        if (presses == 1)
            m_window.setSidebarVisible(false);
    });
    m_scrim.add_controller(scrimClick);
    m_scrimBin.setChild(&m_scrim);
    m_scrimBin.setShownAtOnce(false);
    m_contentArea.add_overlay(m_scrimBin);
    frameSidebar(m_floatingSidebar, true);
    m_floatingSidebar.set_size_request(static_cast<int>(SidebarModes::width(SidebarMode::overlay)), -1);
    m_floatingLayer.setChild(&m_floatingSidebar);
    m_floatingBin.setChild(&m_floatingLayer);
    m_floatingBin.set_halign(Gtk::Align::START);
    m_floatingBin.setShownAtOnce(false);
    m_contentArea.add_overlay(m_floatingBin);
    m_mainRow.append(m_contentArea);
    add_overlay(m_mainRow);

    // The cover (the phone farm) lies under the title strip's controls: the window's buttons
    // stay in reach over it.
    m_coverBin.set_name("CoverLayer");
    m_coverBin.setSlideOffset(0, minimumHeight); // in from the bottom edge
    m_coverBin.setShownAtOnce(false);
    add_overlay(m_coverBin);

    // The title strip's controls: the window buttons and the primary menu at the leading edge.
    m_titleControls.set_name("TitleStripControls");
    m_titleControls.set_valign(Gtk::Align::START);
    m_titleControls.set_size_request(-1, titleBarHeight);
    m_titleControls.set_margin_start(12);
    m_windowButtons.set_decoration_layout("close,minimize,maximize:");
    m_windowButtons.set_valign(Gtk::Align::CENTER);
    m_primaryMenu.set_icon_name("open-menu-symbolic");
    m_primaryMenu.set_tooltip_text("Menu");
    m_primaryMenu.add_css_class("flat");
    m_primaryMenu.set_valign(Gtk::Align::CENTER);
    m_primaryMenu.set_can_focus(false);
    m_titleControls.append(m_windowButtons);
    m_titleControls.append(m_primaryMenu);
    add_overlay(m_titleControls);

    add_overlay(m_rim);

    m_profiles.changed.connect(sigc::mem_fun(*this, &ContentView::profilesChanged));
    m_appState.changed.connect(sigc::mem_fun(*this, &ContentView::refreshLightMode));
    m_window.changed.connect(sigc::mem_fun(*this, &ContentView::refresh));
    profilesChanged();
    refresh();
}

ContentView::~ContentView() {
    m_canvases.clear();
    m_covers.clear();
    m_plasmaBin.setChild(nullptr);
    m_lightBin.setChild(nullptr);
    m_dockedBin.setChild(nullptr);
    m_dimBin.setChild(nullptr);
    m_scrimBin.setChild(nullptr);
    m_floatingBin.setChild(nullptr);
    m_coverBin.setChild(nullptr);
}

void ContentView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    // Worked out afresh for each drawing, before the children are drawn, so it follows the current
    // layout and opacity.
    m_plasma.setCoveredArea(coveredPlasma());
    Gtk::Overlay::snapshot_vfunc(snapshot);
}

Gdk::Rectangle ContentView::coveredPlasma() {
    const Gdk::Rectangle none(0, 0, 0, 0);
    const auto& selected = m_window.selectedProfileID();
    Gtk::Widget* shown = selected ? canvas(*selected) : nullptr;
    auto cover = selected ? m_covers.find(*selected) : m_covers.end();
    if (!shown || cover == m_covers.end() || !m_plasma.is_drawable())
        return none;
    // Only a canvas drawn whole covers: not a hidden one (at opacity 0) nor one fading.
    if (!drawnWhole(*shown, *this))
        return none;
    return cover->second->coveredArea(m_plasma);
}

void ContentView::refresh() {
    // The dim comes in with the switch and goes when it has been applied.
    bool dimmed = m_window.transitionPhase();
    if (dimmed != m_dimBin.shown()) {
        m_dimBin.setMotion(dimmed ? dimIn : dimOut);
        m_dimBin.setShown(dimmed);
    }
    if (m_window.selectedProfileID() != m_shownProfileID) {
        m_shownProfileID = m_window.selectedProfileID();
        showSelectedCanvas();
        refreshEmptyState();
        refreshTint();
    }
    // The cover (the phone farm) and the sheets over the window take the keyboard while they are
    // shown; once the last goes, the shown canvas has it again, wherever the click that opened
    // one had left the window's focus. The farm keeps it from the sheets over the farm.
    bool coveredNow =
        m_window.isPresented(Presentation::phoneFarm) ||
        std::any_of(std::begin(sheetPresentations), std::end(sheetPresentations), [this](Presentation sheet) {
            return sheet != Presentation::settings && m_window.isPresented(sheet);
        });
    if (m_covered && !coveredNow)
        m_canvasStack.focusShown();
    m_covered = coveredNow;
    refreshSidebar();
}

void ContentView::profilesChanged() {
    // A canvas reads its space's record itself: only which spaces are awake matters here.
    m_canvases.reconcile(m_profiles.profiles());
    std::erase_if(m_covers, [this](const auto& cover) { return canvas(cover.first) == nullptr; });
    showSelectedCanvas();
    refreshEmptyState();
    refreshTint();
}

void ContentView::refreshEmptyState() {
    // Shown whenever no awake space is selected: none picked yet, or the selected one deleted or
    // asleep. It starts its motion afresh each time it comes back.
    const auto& selected = m_window.selectedProfileID();
    bool shown = !selected || !canvas(*selected);
    if (shown == (m_emptyState != nullptr))
        return;
    if (!shown) {
        m_contentArea.remove_overlay(*m_emptyState);
        m_emptyState.reset();
        return;
    }
    m_emptyState = std::make_unique<AbyssEmptyState>(activeTint());
    m_emptyState->set_margin_top(titleBarHeight);
    // Beneath the canvases.
    m_emptyState->insert_before(m_contentArea, m_canvasStack);
}

void ContentView::refreshSidebar() {
    SidebarMode mode = m_window.sidebarMode();
    bool visible = m_window.isSidebarVisible();
    bool floating = mode == SidebarMode::overlay;
    // A new mode comes in the mode menu's ease, the sidebar shown or hidden in the window's spring.
    Motion motion = mode != m_shownMode ? ModeMenu::motion : sidebarSpring;
    m_shownMode = mode;
    if (!floating)
        m_dockedWidth.animateTo(SidebarModes::width(mode), motion);
    for (auto* bin : {&m_dockedBin, &m_scrimBin, &m_floatingBin})
        bin->setMotion(motion);
    m_dockedBin.setShown(visible && !floating);
    m_scrimBin.setShown(visible && floating);
    m_floatingBin.setShown(visible && floating);
}

bool ContentView::sidebarMoving() const {
    return m_dockedWidth.moving() || m_dockedBin.moving() || m_scrimBin.moving() || m_floatingBin.moving();
}

Gdk::RGBA ContentView::activeTint() const {
    return spaceTint(m_profiles, m_window.selectedProfileID(), fallbackTint);
}

std::shared_ptr<BrowserViewModel> ContentView::activeVM() const {
    return m_window.selectedTabList();
}

void ContentView::setPrimaryMenu(const Glib::RefPtr<Gio::MenuModel>& menu) {
    m_primaryMenu.set_menu_model(menu);
}

Gtk::Widget* ContentView::newCanvas(const Profile& profile) {
    Canvas made = m_makeCanvas(profile.id, m_profiles.viewModel(profile));
    if (made.cover) {
        m_covers[profile.id] = made.cover;
        // A page that stops covering the plasma lets it show its current picture there at once.
        made.cover->coverChanged.connect([this] { queue_draw(); });
    }
    // Managed: the stack holds it, and it goes with its space.
    return Gtk::manage(made.widget.release());
}

void ContentView::showSelectedCanvas() {
    const auto& selected = m_window.selectedProfileID();
    // Stays null when no space is selected or the selected one has no canvas, and the stack is
    // then told to show none.
    Gtk::Widget* shown = selected ? canvas(*selected) : nullptr;
    // Hidden canvases never hold the keyboard focus: it moves to the shown one (its open command
    // bar, else its page), or nowhere.
    m_canvasStack.setShownChild(shown);
    m_canvasStack.focusShown();
}

void ContentView::refreshTint() {
    Gdk::RGBA tint = activeTint();
    // The flag forces the first pass: a first tint equal to the backdrop's starting one would
    // otherwise leave the plasma without its ground. The comparison must precede setTint() below,
    // which overwrites the old tint.
    if (tint != m_backdrop.tint() || !m_backdropPainted) {
        m_backdropPainted = true;
        // The tint is captured by value, as the painter can run after this method has returned.
        m_plasma.setGround([tint](const Cairo::RefPtr<Cairo::Context>& cr, double width, double height) {
            TintedDrawing::paintBackdrop(cr, width, height, tint);
        });
    }
    m_backdrop.setTint(tint);
    m_lightGradient.setTint(tint);
    m_rim.setTint(tint);
    if (m_emptyState)
        m_emptyState->setTint(tint);
}

void ContentView::refreshBackdropCover() {
    // The plasma has the same tinted backdrop painted as its ground, so once wholly shown it can
    // stand in for the one beneath; during a fade the lower one still shows through.
    m_backdrop.setCovered(m_plasmaBin.showsWholly());
}

void ContentView::refreshLightMode() {
    bool lightMode = m_appState.lightMode();
    if (lightMode == m_lightMode)
        return;
    m_lightMode = lightMode;
    m_plasmaBin.setShown(!lightMode);
    m_lightBin.setShown(lightMode);
}
