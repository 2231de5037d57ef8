#include "Views/Canvas/FloatingWebCanvas.h"

#include "Models/Browsing/PopupAllowRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/UnsavedChanges.h"
#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Canvas/CredentialBanner.h"
#include "Views/Canvas/PopupBanner.h"
#include "Views/Canvas/SpaceRecord.h"
#include "Views/Canvas/TabStrip.h"
#include "Views/Canvas/TabViewStack.h"
#include "Views/Canvas/UnsavedChangesBanner.h"
#include "Views/Canvas/WebPanel.h"
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/State/NotificationCenter.h"
#include "Views/State/WindowState.h"
#include "Views/WebView/BrowserWebView.h"

#include <gtkmm/entry.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/root.h>

#include <cmath>

namespace {
// The banner column sits this far below the middle of the canvas.
constexpr int bannerDrop = 82;
// The banner column animates with a spring when a login is captured or settled.
constexpr Motion bannerMotion = Motion::spring(0.3, 0.8);
// Half the room between two banners, above and below each, so a banner's room grows and
// shrinks with its motion whole.
constexpr int bannerGap = 3;
// The whole canvas animates the command bar's opening and closing.
constexpr Motion commandBarMotion = Motion::easeInOut(0.15);
// The downloads layer comes and goes with the toolkit's default animation.
constexpr Motion downloadsMotion = Motion::easeInOut(0.35);

// What the credential banner shows of a pending login; its password is not kept here.
std::optional<PendingCredential> shownPart(const std::optional<PendingCredential>& pending) {
    if (!pending)
        return std::nullopt;
    PendingCredential shown = *pending;
    shown.password.clear();
    return shown;
}
} // namespace

FloatingWebCanvas::FloatingWebCanvas(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                                     CanvasServices& services, WindowState& window,
                                     SharedPanel& downloadsPanel)
    : m_spaceID(spaceID), m_viewModel(std::move(viewModel)), m_services(services), m_window(window) {
    set_name("FloatingWebCanvas");
    set_hexpand(true);
    set_vexpand(true);

    // Main column: the strip above the web panel.
    auto* column = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::VERTICAL);
    // The strip, the panel, the banners and the command bar lie below the window's title-bar
    // area; the click catchers reach into it.
    column->set_margin_top(WindowState::titleBarHeight);
    m_strip = Gtk::make_managed<TabStrip>(
        m_spaceID, m_viewModel,
        TabStripServices{services.profiles, services.downloads, services.extensions, services.adBlock},
        window);
    m_strip->commandBarRequested.connect([this] { setShowCommandBar(true); });
    m_strip->downloadsCloseRequested.connect(sigc::mem_fun(*this, &FloatingWebCanvas::closeDownloadsAtOnce));
    column->append(*m_strip);
    m_tabViews = Gtk::make_managed<TabViewStack>(m_spaceID, m_viewModel, services.webViews);
    m_panel = Gtk::make_managed<WebPanel>(*m_tabViews);
    column->append(*m_panel);
    // The strip and the panel with its page change far less often than the backdrop beneath.
    m_layer = Gtk::make_managed<PictureLayer>();
    m_layer->setChild(column);
    m_layer->coverChanged.connect([this] { coverChanged.emit(); });
    set_child(*m_layer);

    // Downloads layer: a catcher over the whole canvas that only closes the panel, and the place
    // for the panel in the bottom-trailing corner.
    auto* downloads = Gtk::make_managed<Gtk::Overlay>();
    downloads->set_name("DownloadsOverlay");
    auto* catcher = Gtk::make_managed<Gtk::Box>();
    catcher->set_name("DownloadsClickCatcher");
    catcher->set_hexpand(true);
    catcher->set_vexpand(true);
    auto click = Gtk::GestureClick::create();
    click->signal_released().connect([this](int, double, double) { closeDownloadsAtOnce(); });
    catcher->add_controller(click);
    downloads->set_child(*catcher);
    m_downloadsSlot = Gtk::make_managed<SharedPanel::Slot>(downloadsPanel);
    m_downloadsSlot->set_name("DownloadsSlot");
    m_downloadsSlot->set_halign(Gtk::Align::END);
    m_downloadsSlot->set_valign(Gtk::Align::END);
    m_downloadsSlot->set_margin(12);
    downloads->add_overlay(*m_downloadsSlot);
    // It comes in from the trailing edge, fading, and leaves the same way; a panel taken down
    // leaves as it was last drawn.
    m_downloadsLayer = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::slideAndFade, downloadsMotion);
    m_downloadsLayer->set_name("DownloadsLayer");
    m_downloadsLayer->setSlideEdge(TransitionBin::Edge::trailing);
    m_downloadsLayer->setChild(downloads);
    m_downloadsLayer->set_visible(false);
    m_downloadsLayer->progressed.connect([this] {
        if (!m_downloadsLayer->get_visible())
            m_downloadsSlot->forgetDrawing();
    });
    add_overlay(*m_downloadsLayer);

    // Banner column, just below the middle of the canvas.
    m_bannerColumn = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::VERTICAL, 0);
    m_bannerColumn->set_name("BannerColumn");
    m_bannerColumn->set_valign(Gtk::Align::CENTER);
    m_bannerColumn->set_halign(Gtk::Align::FILL);
    // The gaps around the first and last banner add as much above as below: the middle stays.
    m_bannerColumn->set_margin_top(bannerDrop + WindowState::titleBarHeight);
    add_overlay(*m_bannerColumn);

    m_viewModel->changed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::listChanged));
    m_tabViews->activeViewChanged.connect(sigc::mem_fun(*this, &FloatingWebCanvas::activeViewChanged));
    services.vault.changed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::refreshCredentialBanner));
    services.profiles.changed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::spaceChanged));
    window.changed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::refreshDownloads));
    downloadsPanel.changed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::refreshDownloads));
    // Every mounted canvas opens its bar, hidden ones included; the connection ends with the canvas.
    services.notifications.openCommandBar.connect(sigc::mem_fun(*this, &FloatingWebCanvas::openCommandBar));

    if (services.unsavedChanges)
        services.unsavedChanges->changed.connect(
            sigc::mem_fun(*this, &FloatingWebCanvas::refreshUnsavedChanges));

    m_activeTab.follow(m_viewModel->activeTab());
    activeTabSwapped();
    refreshCredentialBanner();
    refreshUnsavedChanges();
    refreshDownloads();
}

const Profile& FloatingWebCanvas::space() const {
    return spaceRecord(m_services.profiles, m_spaceID, *m_viewModel);
}

Gdk::RGBA FloatingWebCanvas::spaceTint() const {
    return hexToColor(space().tintColorHex);
}

void FloatingWebCanvas::spaceChanged() {
    // Its tint may have changed.
    activeTabChanged();
    refreshCredentialBanner();
}

bool FloatingWebCanvas::grab_focus_vfunc() {
    return moveFocusIn();
}

bool FloatingWebCanvas::moveFocusIn() {
    // In a hidden canvas neither can take it.
    if (m_commandBar && m_commandBar->field().grab_focus())
        return true;
    return m_tabViews->focusActiveView();
}

bool FloatingWebCanvas::isSelected() const {
    return m_window.selectedProfileID() == m_spaceID;
}

void FloatingWebCanvas::openCommandBar() {
    setShowCommandBar(true);
}

void FloatingWebCanvas::setShowCommandBar(bool show) {
    if (m_showCommandBar == show)
        return;
    m_showCommandBar = show;
    refreshCommandBar();
}

void FloatingWebCanvas::refreshCommandBar() {
    bool present = m_showCommandBar && m_activeTab;
    if (present && m_commandBar) {
        // The open bar follows the active tab and keeps its text.
        m_commandBar->setTab(m_activeTab.get());
        return;
    }
    if (!present) {
        bool hadFocus = m_commandBar && m_commandBar->get_root() && m_commandBar->get_root()->get_focus() &&
                        m_commandBar->get_root()->get_focus()->is_ancestor(*m_commandBar);
        m_commandBar = nullptr;
        dismissCommandBar();
        // The keys go back to the page the bar was opened over.
        if (hadFocus)
            moveFocusIn();
        return;
    }
    m_commandBar = Gtk::make_managed<CommandBarOverlay>(m_activeTab.get(), spaceTint(),
                                                        m_services.webViews.configuration.settings);
    m_commandBar->setTopInset(WindowState::titleBarHeight);
    m_commandBar->closeRequested.connect([this] { setShowCommandBar(false); });
    m_commandBarLayer =
        Gtk::make_managed<TransitionBin>(TransitionBin::Kind::scaleAndFade, motionIfShown(commandBarMotion));
    m_commandBarLayer->set_name("CommandBarLayer");
    m_commandBarLayer->setScaleFrom(0.95);
    m_commandBarLayer->setChild(m_commandBar);
    add_overlay(*m_commandBarLayer);
    m_commandBarLayer->enter();
    // A bar opened in a hidden canvas cannot take the focus; it asks again when shown.
    moveFocusIn();
}

void FloatingWebCanvas::dismissBanner(TransitionBin*& banner, Motion motion) {
    if (!banner)
        return;
    TransitionBin* leaving = banner;
    banner = nullptr;
    leaving->setMotion(motion);
    leaving->leave([this, leaving] { m_bannerColumn->remove(*leaving); });
}

void FloatingWebCanvas::dismissCommandBar() {
    if (!m_commandBarLayer)
        return;
    TransitionBin* leaving = m_commandBarLayer;
    m_commandBarLayer = nullptr;
    leaving->setMotion(motionIfShown(commandBarMotion));
    leaving->leave([this, leaving] { remove_overlay(*leaving); });
}

Motion FloatingWebCanvas::motionIfShown(Motion motion) const {
    // A hidden canvas's layers change where nobody sees them.
    return isSelected() ? motion : Motion::none();
}

TransitionBin* FloatingWebCanvas::addBanner(Gtk::Widget& banner, bool first, Motion motion) {
    auto* bin = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::slideAndFade, motion);
    bin->setSlideEdge(TransitionBin::Edge::top);
    bin->setCollapses(Gtk::Orientation::VERTICAL, true);
    banner.set_margin_top(bannerGap);
    banner.set_margin_bottom(bannerGap);
    bin->setChild(&banner);
    if (first)
        m_bannerColumn->prepend(*bin);
    else
        m_bannerColumn->append(*bin);
    bin->enter();
    return bin;
}

void FloatingWebCanvas::listChanged() {
    if (m_activeTab.follow(m_viewModel->activeTab()))
        activeTabSwapped();
}

void FloatingWebCanvas::activeTabSwapped() {
    activeTabChanged();
    refreshCommandBar();
}

void FloatingWebCanvas::activeTabChanged() {
    Gdk::RGBA tint = spaceTint();
    if (m_activeTab && m_activeTab->themeColor())
        tint = toRgba(*m_activeTab->themeColor());
    m_panel->setTint(tint);
    refreshPopupBanner();
}

Gdk::Rectangle FloatingWebCanvas::coveredArea(const Gtk::Widget& beneath) {
    const Gdk::Rectangle none(0, 0, 0, 0);
    // Only a layer drawn whole covers.
    if (!drawnWhole(*m_layer, *this))
        return none;
    graphene_rect_t inLayer, inBeneath;
    if (!gtk_widget_compute_bounds(GTK_WIDGET(m_panel->gobj()), m_layer->gobj(), &inLayer) ||
        !gtk_widget_compute_bounds(m_layer->gobj(), const_cast<GtkWidget*>(beneath.gobj()), &inBeneath))
        return none;
    // Inside the rounded corners, on whole points.
    const int inset = static_cast<int>(std::ceil(WebPanel::cornerRadius));
    int left = static_cast<int>(std::ceil(inLayer.origin.x)) + inset;
    int top = static_cast<int>(std::ceil(inLayer.origin.y)) + inset;
    int right = static_cast<int>(std::floor(inLayer.origin.x + inLayer.size.width)) - inset;
    int bottom = static_cast<int>(std::floor(inLayer.origin.y + inLayer.size.height)) - inset;
    if (right <= left || bottom <= top || inBeneath.origin.x != std::round(inBeneath.origin.x) ||
        inBeneath.origin.y != std::round(inBeneath.origin.y))
        return none;
    Gdk::Rectangle area(left, top, right - left, bottom - top);
    if (!m_layer->opaqueWithin(area))
        return none;
    return Gdk::Rectangle(left + static_cast<int>(inBeneath.origin.x),
                          top + static_cast<int>(inBeneath.origin.y), right - left, bottom - top);
}

void FloatingWebCanvas::activeViewChanged() {
    if (!m_showCommandBar)
        moveFocusIn();
}

void FloatingWebCanvas::refreshPopupBanner() {
    std::optional<PopupRequest> request;
    if (m_activeTab)
        request = m_activeTab->pendingPopup();
    bool same = request && m_popupBannerRequest && request->id == m_popupBannerRequest->id &&
                m_popupBannerTab == m_activeTab.get();
    if (same || (!request && !m_popupBannerRequest))
        return;
    dismissBanner(m_popupBanner, Motion::none());
    m_popupBannerTab = request ? m_activeTab.get() : nullptr;
    m_popupBannerRequest = request;
    if (!request)
        return;
    auto* banner = Gtk::make_managed<PopupBanner>(*request);
    banner->allowed.connect(sigc::mem_fun(*this, &FloatingWebCanvas::allowPopup));
    banner->blocked.connect(sigc::mem_fun(*this, &FloatingWebCanvas::blockPopup));
    // Only a captured or settled login animates the column; a pop-up banner comes and goes at once.
    m_popupBanner = addBanner(*banner, true, Motion::none());
}

void FloatingWebCanvas::allowPopup() {
    if (!m_popupBannerTab || !m_popupBannerRequest)
        return;
    auto tab = m_popupBannerTab;
    if (auto address = popupAddressToAllow(*m_popupBannerRequest))
        if (auto link = tab->webView())
            link->load(*address, BrowserTab::kLoadTimeoutSeconds);
    tab->setPendingPopup(std::nullopt);
}

void FloatingWebCanvas::blockPopup() {
    if (m_popupBannerTab)
        m_popupBannerTab->setPendingPopup(std::nullopt);
}

void FloatingWebCanvas::refreshCredentialBanner() {
    const auto& pending = m_services.vault.pendingCredential();
    // A login captured in another space is shown only in that space's canvas.
    bool show = pending && pending->profileID == m_spaceID;
    auto shown = show ? shownPart(pending) : std::nullopt;
    if (shown == m_credentialBannerFor)
        return;
    // Only a login captured or settled moves the column; one login replacing another is shown
    // in its place at once.
    Motion motion = show != m_showsCredentialBanner ? motionIfShown(bannerMotion) : Motion::none();
    m_showsCredentialBanner = show;
    m_credentialBannerFor = shown;
    dismissBanner(m_credentialBanner, motion);
    if (!show)
        return;
    auto* banner = Gtk::make_managed<CredentialBanner>(*pending, spaceTint(), m_services.vault);
    m_credentialBanner = addBanner(*banner, false, motion);
}

void FloatingWebCanvas::refreshUnsavedChanges() {
    // One notice, however many lists failed, until every one of them is stored again.
    bool unsaved = m_services.unsavedChanges && m_services.unsavedChanges->any();
    if (unsaved == (m_unsavedBanner != nullptr))
        return;
    if (!unsaved) {
        dismissBanner(m_unsavedBanner, motionIfShown(bannerMotion));
        return;
    }
    m_unsavedBanner =
        addBanner(*Gtk::make_managed<UnsavedChangesBanner>(), true, motionIfShown(bannerMotion));
}

void FloatingWebCanvas::closeDownloadsAtOnce() {
    m_closingDownloadsAtOnce = true;
    m_window.dismiss(Presentation::downloads);
    m_closingDownloadsAtOnce = false;
}

void FloatingWebCanvas::refreshDownloads() {
    m_downloadsLayer->setMotion(m_closingDownloadsAtOnce ? Motion::none() : motionIfShown(downloadsMotion));
    m_downloadsLayer->setShown(m_window.isPresented(Presentation::downloads));
    // The selected space's canvas, the one shown, holds the window's downloads panel.
    if (isSelected())
        m_downloadsSlot->claim();
}

bool FloatingWebCanvas::showsDownloadsPanel() const {
    return m_downloadsLayer->shown();
}
