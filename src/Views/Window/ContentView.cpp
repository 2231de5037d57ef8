#include "Views/Window/ContentView.h"

#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Kit/HexColor.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/Opacity.h"

#include <glibmm/main.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/window.h>

namespace {
constexpr Motion kSidebarSpring = Motion::spring(0.3);
constexpr Motion kDimIn = Motion::easeIn(0.05);
constexpr Motion kDimOut = Motion::easeOut(0.1);
constexpr Motion kLightMode = Motion::easeInOut(0.4);
constexpr Motion kFarmSpring = Motion::spring(0.35);

// A layer present only while its flag holds: it enters when the flag is set, and once it has
// left it is not drawn (nor, in a row, laid out) at all.
void present(TransitionBin& bin, bool shown) {
    if (shown) {
        if (bin.get_visible() && !bin.isLeaving())
            return;
        bin.set_visible(true);
        bin.enter();
    } else {
        if (!bin.get_visible() || bin.isLeaving())
            return;
        bin.leave([&bin] { bin.set_visible(false); });
    }
}

// Starts a layer absent, with no transition to get there.
void startAbsent(TransitionBin& bin, Motion motion) {
    bin.setMotion(Motion{0, Curve::linear()});
    bin.leave(nullptr);
    bin.set_visible(false);
    bin.setMotion(motion);
}

void frameSidebar(SidebarPlaceholder& sidebar, bool floating) {
    sidebar.setShadows(
        {floating ? Shadow{Gdk::RGBA(0, 0, 0, 0.6), 40, 8, 0} : Shadow{Gdk::RGBA(0, 0, 0, 0.4), 30, 5, 5}});
    sidebar.setHairline(
        Hairline{0.5, Gradient::diagonal({white(floating ? 0.4 : 0.35), white(0.08), white(0)})});
    int outer = floating ? 6 : 12;
    sidebar.set_margin_start(outer);
    sidebar.set_margin_top(outer);
    sidebar.set_margin_bottom(outer);
    sidebar.set_margin_end(floating ? 0 : 4);
}
} // namespace

ContentView::ContentView(ProfileManager& profiles, AppState& appState, WindowOperations& window,
                         CanvasFactory makeCanvas)
    : m_profiles(profiles), m_appState(appState), m_makeCanvas(std::move(makeCanvas)),
      m_lightMode(appState.lightMode()), m_plasmaBin(TransitionBin::Kind::fade, kLightMode),
      m_lightBin(TransitionBin::Kind::fade, kLightMode), m_zoomLayer(window),
      m_dockedSidebar(
          profiles, [this] { return m_selectedProfileID; }, [this](const Uuid& id) { switchTo(id); }),
      m_dockedBin(TransitionBin::Kind::slideAndFade, kSidebarSpring),
      m_canvases(m_canvasStack, {.key = [](const Profile& profile) { return profile.id; },
                                 .make = [this](const Profile& profile) { return newCanvas(profile); },
                                 .update =
                                     [](Gtk::Widget& canvas, const Profile& profile) {
                                         if (auto* browsing = dynamic_cast<FloatingWebCanvas*>(&canvas))
                                             browsing->setProfile(profile);
                                     },
                                 .wanted = [](const Profile& profile) { return !profile.isSleeping; }}),
      m_dimBin(TransitionBin::Kind::fade, kDimIn), m_scrimBin(TransitionBin::Kind::fade, kSidebarSpring),
      m_floatingSidebar(
          profiles, [this] { return m_selectedProfileID; }, [this](const Uuid& id) { switchTo(id); }),
      m_floatingBin(TransitionBin::Kind::slideAndFade, kSidebarSpring), m_farm(appState),
      m_farmBin(TransitionBin::Kind::slideAndFade, kFarmSpring) {
    set_name("ContentView");
    set_size_request(minimumWidth, minimumHeight);
    set_child(m_backdrop);

    m_plasma.setOpacity(0.65);
    m_plasmaBin.setChild(&m_plasma);
    m_lightBin.setChild(&m_lightGradient);
    for (auto* ambient : {&m_plasmaBin, &m_lightBin}) {
        ambient->set_can_target(false);
        add_overlay(*ambient);
    }
    if (m_lightMode)
        startAbsent(m_plasmaBin, kLightMode);
    else
        startAbsent(m_lightBin, kLightMode);
    add_overlay(m_zoomLayer);

    // The main row: the docked sidebar and the content area.
    m_dockedBin.setChild(&m_dockedSidebar);
    frameSidebar(m_dockedSidebar, false);
    m_dockedSidebar.set_size_request(static_cast<int>(SidebarModes::width(m_sidebarMode)), -1);
    m_mainRow.append(m_dockedBin);
    m_contentArea.set_hexpand(true);
    m_contentSpacer.set_hexpand(true);
    m_contentSpacer.set_vexpand(true);
    m_contentArea.set_child(m_contentSpacer);
    m_emptyState = std::make_unique<AbyssEmptyState>(activeTint());
    m_contentArea.add_overlay(*m_emptyState);
    m_canvasStack.set_name("CanvasStack");
    m_contentArea.add_overlay(m_canvasStack);
    m_dim.add_css_class("mivo-dim");
    m_dim.set_can_target(false);
    m_dimBin.setChild(&m_dim);
    m_dimBin.set_can_target(false);
    startAbsent(m_dimBin, kDimIn);
    m_contentArea.add_overlay(m_dimBin);
    m_scrim.add_css_class("mivo-scrim");
    auto scrimClick = Gtk::GestureClick::create();
    scrimClick->signal_pressed().connect([this](int presses, double, double) {
        if (presses == 1)
            setSidebarVisible(false);
    });
    m_scrim.add_controller(scrimClick);
    m_scrimBin.setChild(&m_scrim);
    startAbsent(m_scrimBin, kSidebarSpring);
    m_contentArea.add_overlay(m_scrimBin);
    frameSidebar(m_floatingSidebar, true);
    m_floatingSidebar.set_size_request(static_cast<int>(SidebarModes::width(SidebarMode::overlay)), -1);
    m_floatingBin.setChild(&m_floatingSidebar);
    m_floatingBin.set_halign(Gtk::Align::START);
    startAbsent(m_floatingBin, kSidebarSpring);
    m_contentArea.add_overlay(m_floatingBin);
    m_mainRow.append(m_contentArea);
    add_overlay(m_mainRow);

    // The title strip's controls: the window buttons and the primary menu at the leading edge.
    m_titleControls.set_name("TitleStripControls");
    m_titleControls.set_valign(Gtk::Align::START);
    m_titleControls.set_size_request(-1, static_cast<int>(WindowZoomLayer::titleStripHeight));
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
    m_farmBin.setChild(&m_farm);
    m_farmBin.setSlideOffset(0, minimumHeight); // in from the bottom edge
    startAbsent(m_farmBin, kFarmSpring);
    add_overlay(m_farmBin);

    m_profiles.changed.connect(sigc::mem_fun(*this, &ContentView::profilesChanged));
    m_appState.changed.connect(sigc::mem_fun(*this, &ContentView::refreshAppState));
    profilesChanged();
    refreshSidebar();
    refreshAppState();
}

ContentView::~ContentView() {
    m_canvases.clear();
    m_plasmaBin.setChild(nullptr);
    m_lightBin.setChild(nullptr);
    m_dockedBin.setChild(nullptr);
    m_dimBin.setChild(nullptr);
    m_scrimBin.setChild(nullptr);
    m_floatingBin.setChild(nullptr);
    m_farmBin.setChild(nullptr);
}

void ContentView::switchTo(const Uuid& id) {
    if (m_selectedProfileID == id)
        return;
    m_transitionPhase = true;
    m_dimBin.setMotion(kDimIn);
    present(m_dimBin, true);
    Glib::signal_timeout().connect(sigc::bind(sigc::mem_fun(*this, &ContentView::applySwitch), id),
                                   static_cast<unsigned>(switchDelay * 1000));
}

bool ContentView::applySwitch(Uuid id) {
    m_selectedProfileID = id;
    // The empty state leaves with the first pick and never returns.
    if (m_emptyState) {
        m_contentArea.remove_overlay(*m_emptyState);
        m_emptyState.reset();
    }
    showSelectedCanvas();
    refreshTint();
    m_dockedSidebar.refresh();
    m_floatingSidebar.refresh();
    m_transitionPhase = false;
    m_dimBin.setMotion(kDimOut);
    present(m_dimBin, false);
    if (m_sidebarMode == SidebarMode::overlay)
        setSidebarVisible(false);
    switched.emit();
    return false;
}

void ContentView::setSidebarVisible(bool visible) {
    if (m_isSidebarVisible == visible)
        return;
    m_isSidebarVisible = visible;
    refreshSidebar();
}

void ContentView::setSidebarMode(SidebarMode mode) {
    if (m_sidebarMode == mode)
        return;
    m_sidebarMode = mode;
    if (mode != SidebarMode::overlay)
        m_dockedSidebar.set_size_request(static_cast<int>(SidebarModes::width(mode)), -1);
    for (auto* canvas : m_canvases.rows())
        if (auto* browsing = dynamic_cast<FloatingWebCanvas*>(canvas))
            browsing->setSidebarMode(mode);
    refreshSidebar();
}

void ContentView::refreshSidebar() {
    bool floating = m_sidebarMode == SidebarMode::overlay;
    present(m_dockedBin, m_isSidebarVisible && !floating);
    present(m_scrimBin, m_isSidebarVisible && floating);
    present(m_floatingBin, m_isSidebarVisible && floating);
}

Gdk::RGBA ContentView::activeTint() const {
    if (m_selectedProfileID) {
        const auto& profiles = m_profiles.profiles();
        auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [this](const Profile& p) { return p.id == *m_selectedProfileID; });
        if (found != profiles.end())
            return hexToColor(found->tintColorHex);
    }
    return Gdk::RGBA(0.3, 0.0, 0.9, 1);
}

std::shared_ptr<BrowserViewModel> ContentView::activeVM() const {
    if (!m_selectedProfileID)
        return nullptr;
    const auto& models = m_profiles.viewModels();
    auto found = models.find(*m_selectedProfileID);
    return found != models.end() ? found->second : nullptr;
}

void ContentView::setPrimaryMenu(const Glib::RefPtr<Gio::MenuModel>& menu) {
    m_primaryMenu.set_menu_model(menu);
}

void ContentView::profilesChanged() {
    m_canvases.reconcile(m_profiles.profiles());
    showSelectedCanvas();
    refreshTint();
}

Gtk::Widget* ContentView::newCanvas(const Profile& profile) {
    // Managed: the stack holds it, and it goes with its space.
    Gtk::Widget* canvas = Gtk::manage(m_makeCanvas(profile, m_profiles.viewModel(profile)).release());
    if (auto* browsing = dynamic_cast<FloatingWebCanvas*>(canvas)) {
        browsing->setSidebarMode(m_sidebarMode);
        browsing->sidebarToggleRequested.connect([this] { toggleSidebar(); });
    }
    return canvas;
}

void ContentView::showSelectedCanvas() {
    Gtk::Widget* shown = m_selectedProfileID ? canvas(*m_selectedProfileID) : nullptr;
    // Hidden canvases never hold the keyboard focus: it moves to the shown one, or nowhere.
    m_canvasStack.setShownChild(shown);
    if (!shown || m_canvasStack.focusShown())
        return;
    // A canvas that puts the focus nowhere itself gets it on the first control the Tab key reaches.
    auto* root = get_root();
    Gtk::Widget* focus = root ? root->get_focus() : nullptr;
    if (!(focus && focus->is_ancestor(*shown)))
        shown->child_focus(Gtk::DirectionType::TAB_FORWARD);
}

void ContentView::refreshTint() {
    Gdk::RGBA tint = activeTint();
    m_backdrop.setTint(tint);
    m_lightGradient.setTint(tint);
    m_rim.setTint(tint);
    if (m_emptyState)
        m_emptyState->setTint(tint);
}

void ContentView::refreshAppState() {
    bool lightMode = m_appState.lightMode();
    if (lightMode != m_lightMode) {
        m_lightMode = lightMode;
        present(m_plasmaBin, !lightMode);
        present(m_lightBin, lightMode);
    }
    present(m_farmBin, m_appState.showPhoneFarm());
}
