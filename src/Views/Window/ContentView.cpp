#include "Views/Window/ContentView.h"

#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Canvas/WebPanel.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Sidebar/ModeMenu.h"
#include "Views/State/WindowState.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/snapshot.h>
#include <gtkmm/window.h>

#include <cmath>

namespace {
constexpr Motion sidebarSpring = Motion::spring(0.3, 0.82);
constexpr Motion dimIn = Motion::easeIn(0.05);
constexpr Motion dimOut = Motion::easeOut(0.1);
constexpr Motion lightModeMotion = Motion::easeInOut(0.4);
constexpr Motion farmSpring = Motion::spring(0.35, 0.85);

void frameSidebar(SidebarView& sidebar, bool floating) {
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
        m_plasmaBin.presentAtOnce(false);
    else
        m_lightBin.presentAtOnce(false);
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
    m_emptyState = std::make_unique<AbyssEmptyState>(activeTint());
    m_emptyState->set_margin_top(titleBarHeight);
    m_contentArea.add_overlay(*m_emptyState);
    m_canvasStack.set_name("CanvasStack");
    m_contentArea.add_overlay(m_canvasStack);
    m_dim.add_css_class("mivo-dim");
    m_dim.set_can_target(false);
    m_dimBin.setChild(&m_dim);
    m_dimBin.set_can_target(false);
    m_dimBin.presentAtOnce(false);
    m_contentArea.add_overlay(m_dimBin);
    m_scrim.add_css_class("mivo-scrim");
    auto scrimClick = Gtk::GestureClick::create();
    scrimClick->signal_pressed().connect([this](int presses, double, double) {
        if (presses == 1)
            m_window.setSidebarVisible(false);
    });
    m_scrim.add_controller(scrimClick);
    m_scrimBin.setChild(&m_scrim);
    m_scrimBin.presentAtOnce(false);
    m_contentArea.add_overlay(m_scrimBin);
    frameSidebar(m_floatingSidebar, true);
    m_floatingSidebar.set_size_request(static_cast<int>(SidebarModes::width(SidebarMode::overlay)), -1);
    m_floatingLayer.setChild(&m_floatingSidebar);
    m_floatingBin.setChild(&m_floatingLayer);
    m_floatingBin.set_halign(Gtk::Align::START);
    m_floatingBin.presentAtOnce(false);
    m_contentArea.add_overlay(m_floatingBin);
    m_mainRow.append(m_contentArea);
    add_overlay(m_mainRow);

    // The cover (the phone farm) lies under the title strip's controls: the window's buttons
    // stay in reach over it.
    m_coverBin.set_name("CoverLayer");
    m_coverBin.setSlideOffset(0, minimumHeight); // in from the bottom edge
    m_coverBin.presentAtOnce(false);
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
    m_plasmaBin.setChild(nullptr);
    m_lightBin.setChild(nullptr);
    m_dockedBin.setChild(nullptr);
    m_dimBin.setChild(nullptr);
    m_scrimBin.setChild(nullptr);
    m_floatingBin.setChild(nullptr);
    m_coverBin.setChild(nullptr);
}

void ContentView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    m_plasma.setCoveredArea(coveredPlasma());
    Gtk::Overlay::snapshot_vfunc(snapshot);
}

Gdk::Rectangle ContentView::coveredPlasma() {
    const Gdk::Rectangle none(0, 0, 0, 0);
    const auto& selected = m_window.selectedProfileID();
    auto* canvas = selected ? dynamic_cast<FloatingWebCanvas*>(this->canvas(*selected)) : nullptr;
    if (!canvas || !m_plasma.is_drawable())
        return none;
    PictureLayer& layer = canvas->pictureLayer();
    const Gtk::Widget& panel = canvas->webPanel();
    // Only a layer drawn whole covers: not a hidden canvas (at opacity 0) nor one fading.
    for (const Gtk::Widget* widget = &layer; widget && widget != this; widget = widget->get_parent())
        if (!widget->is_drawable() || widget->get_opacity() < 1)
            return none;
    graphene_rect_t inLayer, inPlasma;
    if (!gtk_widget_compute_bounds(const_cast<GtkWidget*>(panel.gobj()), layer.gobj(), &inLayer) ||
        !gtk_widget_compute_bounds(layer.gobj(), m_plasma.gobj(), &inPlasma))
        return none;
    // Inside the rounded corners, on whole points.
    const int inset = static_cast<int>(std::ceil(WebPanel::cornerRadius));
    int left = static_cast<int>(std::ceil(inLayer.origin.x)) + inset;
    int top = static_cast<int>(std::ceil(inLayer.origin.y)) + inset;
    int right = static_cast<int>(std::floor(inLayer.origin.x + inLayer.size.width)) - inset;
    int bottom = static_cast<int>(std::floor(inLayer.origin.y + inLayer.size.height)) - inset;
    if (right <= left || bottom <= top || inPlasma.origin.x != std::round(inPlasma.origin.x) ||
        inPlasma.origin.y != std::round(inPlasma.origin.y))
        return none;
    Gdk::Rectangle area(left, top, right - left, bottom - top);
    if (!layer.opaqueWithin(area))
        return none;
    return Gdk::Rectangle(left + static_cast<int>(inPlasma.origin.x),
                          top + static_cast<int>(inPlasma.origin.y), right - left, bottom - top);
}

void ContentView::refresh() {
    // The dim comes in with the switch and goes when it has been applied.
    bool dimmed = m_window.transitionPhase();
    if (dimmed != (m_dimBin.get_visible() && !m_dimBin.isLeaving())) {
        m_dimBin.setMotion(dimmed ? dimIn : dimOut);
        m_dimBin.present(dimmed);
    }
    if (m_window.selectedProfileID() != m_shownProfileID) {
        m_shownProfileID = m_window.selectedProfileID();
        // The empty state leaves with the first pick and never returns.
        if (m_emptyState) {
            m_contentArea.remove_overlay(*m_emptyState);
            m_emptyState.reset();
        }
        showSelectedCanvas();
        refreshTint();
    }
    // The cover (the phone farm) takes the keyboard while it is shown; once it goes, the shown
    // canvas has it again.
    bool covered = m_window.isPresented(Presentation::phoneFarm);
    if (covered != m_covered) {
        m_covered = covered;
        if (!covered)
            m_canvasStack.focusShown();
    }
    refreshSidebar();
}

void ContentView::profilesChanged() {
    // A canvas reads its space's record itself: only which spaces are awake matters here.
    m_canvases.reconcile(m_profiles.profiles());
    showSelectedCanvas();
    refreshTint();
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
    m_dockedBin.present(visible && !floating);
    m_scrimBin.present(visible && floating);
    m_floatingBin.present(visible && floating);
}

bool ContentView::sidebarMoving() const {
    return m_dockedWidth.moving() || m_dockedBin.moving() || m_scrimBin.moving() || m_floatingBin.moving();
}

Gdk::RGBA ContentView::activeTint() const {
    if (const auto& selected = m_window.selectedProfileID()) {
        const auto& profiles = m_profiles.profiles();
        auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const Profile& p) { return p.id == *selected; });
        if (found != profiles.end())
            return hexToColor(found->tintColorHex);
    }
    return Gdk::RGBA(0.3, 0.0, 0.9, 1);
}

std::shared_ptr<BrowserViewModel> ContentView::activeVM() const {
    return m_window.selectedTabList();
}

void ContentView::setPrimaryMenu(const Glib::RefPtr<Gio::MenuModel>& menu) {
    m_primaryMenu.set_menu_model(menu);
}

Gtk::Widget* ContentView::newCanvas(const Profile& profile) {
    // Managed: the stack holds it, and it goes with its space.
    Gtk::Widget* made = Gtk::manage(m_makeCanvas(profile.id, m_profiles.viewModel(profile)).release());
    // A page that stops covering the plasma lets it show its current picture there at once.
    if (auto* browsing = dynamic_cast<FloatingWebCanvas*>(made))
        browsing->pictureLayer().coverChanged.connect([this] { queue_draw(); });
    return made;
}

void ContentView::showSelectedCanvas() {
    const auto& selected = m_window.selectedProfileID();
    Gtk::Widget* shown = selected ? canvas(*selected) : nullptr;
    // Hidden canvases never hold the keyboard focus: it moves to the shown one (its open command
    // bar, else its page), or nowhere.
    m_canvasStack.setShownChild(shown);
    m_canvasStack.focusShown();
}

void ContentView::refreshTint() {
    Gdk::RGBA tint = activeTint();
    if (tint != m_backdrop.tint() || !m_backdropPainted) {
        m_backdropPainted = true;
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
    m_backdrop.setCovered(m_plasmaBin.showsWholly());
}

void ContentView::refreshLightMode() {
    bool lightMode = m_appState.lightMode();
    if (lightMode == m_lightMode)
        return;
    m_lightMode = lightMode;
    m_plasmaBin.present(!lightMode);
    m_lightBin.present(lightMode);
}
