/*
 * Builds the strip's row in order (sidebar toggle, address chip, scrolling tabs, spacer, tools)
 * and then keeps it in step with the models. The constructor makes the widgets first, connects the
 * refresh methods to the models' changed signals and runs each once for the starting state. Clicks
 * go the other way, to the view model, the active tab, the window state, the ad blocker or a
 * signal for the owner. A change in the tab list passes through listChanged, which matches the
 * pills to the tabs before it follows the active tab and asks the scroller to reveal it.
 */
#include "Views/Canvas/TabStrip.h"

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Models/Downloads/DownloadManager.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/PinnedExtensions.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/AddressChip.h"
#include "Views/Canvas/PinnedRow.h"
#include "Views/Canvas/SpaceRecord.h"
#include "Views/Canvas/TabPill.h"
#include "Views/Canvas/TabRowScroller.h"
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/ToolbarButton.h"
#include "Views/State/WindowState.h"

#include <glibmm/main.h>
#include <gtkmm/overlay.h>

namespace {
// A tab dropped on another moves to its place with this spring.
constexpr Motion reorderSpring = Motion::spring(0.25, 0.8);

// A 24-point rounded square holding a symbol, the face of the strip's own borderless buttons.
Surface* squareFace(SymbolView*& symbol, const std::string& name, int pixelSize) {
    // The symbol is handed back through the reference and the face as the result, because the
    // callers recolour the two separately later on.
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(5));
    face->set_size_request(24, 24);
    symbol = Gtk::make_managed<SymbolView>(name, pixelSize, white(0.22));
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_valign(Gtk::Align::CENTER);
    face->setChild(symbol);
    return face;
}

Gtk::Button* borderless(const char* name) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(name);
    button->add_css_class("mivo-borderless");
    button->set_valign(Gtk::Align::CENTER);
    return button;
}
} // namespace

// The pill list is built on the box m_tabRow points to, so that member has to be set before it.
// Pills are keyed by the tab object's address, which is also what pillOf looks up.
TabStrip::TabStrip(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                   TabStripServices services, WindowState& window)
    : m_spaceID(spaceID), m_viewModel(std::move(viewModel)), m_services(services), m_window(window),
      m_tint(Palette::mivoPurple.rgba()),
      m_pills(*m_tabRow, {.key = [](const std::shared_ptr<BrowserTab>& tab) { return tab.get(); },
                          .make = [this](const std::shared_ptr<BrowserTab>& tab) { return makePill(tab); }}) {
    set_name("TabStrip");
    set_size_request(-1, stripHeight);
    set_vexpand(false);
    set_margin_start(16);
    set_margin_end(16);
    set_margin_top(6);
    set_margin_bottom(6);
    setShape(Squircle(12));
    setShadows({{Gdk::RGBA(0, 0, 0, 0.35), 12, 0, 5}});
    setHairline(Hairline{0.5, Gradient::diagonal({white(0.25), white(0.04), white(0)})});

    m_row = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::HORIZONTAL, 0);
    m_row->set_valign(Gtk::Align::FILL);
    setChild(m_row);
    m_row->append(*makeSidebarToggle());
    m_row->append(*makeAddressChip());
    m_row->append(*makeTabRow());
    // The spacer takes the width the other parts leave and so holds the tools at the far end.
    auto* spacer = Gtk::make_managed<ClickThroughBox>();
    spacer->set_hexpand(true);
    m_row->append(*spacer);
    m_row->append(*makeTools());

    m_services.profiles.changed.connect(sigc::mem_fun(*this, &TabStrip::refreshSpace));
    m_window.changed.connect(sigc::mem_fun(*this, &TabStrip::refreshSidebarMode));
    m_viewModel->changed.connect(sigc::mem_fun(*this, &TabStrip::listChanged));
    m_services.downloads.changed.connect(sigc::mem_fun(*this, &TabStrip::refreshDownloads));
    m_services.extensions.changed.connect(sigc::mem_fun(*this, &TabStrip::refreshExtensions));
    m_services.adBlock.changed.connect(sigc::mem_fun(*this, &TabStrip::refreshShield));

    // The signals report later changes only, so the starting state is read here. The widgets must
    // exist by now, since the refreshes use them unchecked. With the space read before the list,
    // the first pills are made in the space's tint and not in the purple that m_tint starts with.
    refreshSpace();
    refreshSidebarMode();
    listChanged();
    refreshDownloads();
    refreshExtensions();
    refreshShield();
}

Gtk::Widget* TabStrip::makeSidebarToggle() {
    // This symbol is a placeholder until refreshSidebarMode sets the one for the window's mode at
    // the end of the constructor.
    m_sidebarToggle = Gtk::make_managed<ToolbarButton>(SidebarModes::symbol(SidebarMode::expanded));
    m_sidebarToggle->set_margin_start(6);
    m_sidebarToggle->set_margin_end(2);
    m_sidebarToggle->signal_clicked().connect([this] { m_window.toggleSidebar(); });
    return m_sidebarToggle;
}

Gtk::Widget* TabStrip::makeAddressChip() {
    m_addressChip = Gtk::make_managed<AddressChip>();
    m_addressChip->signal_clicked().connect([this] { commandBarRequested.emit(); });
    return m_addressChip;
}

// The tab pills and the new-tab button, scrolling sideways; pressing there never moves the window.
Gtk::Widget* TabStrip::makeTabRow() {
    m_tabRow->set_name("TabRow");
    m_tabRow->set_valign(Gtk::Align::CENTER);
    m_tabRow->set_margin_start(4);
    m_tabRow->set_margin_end(4);
    m_tabRow->set_margin_top(3);
    m_tabRow->set_margin_bottom(3);
    m_newTab = Gtk::make_managed<ToolbarButton>("plus");
    m_newTab->set_name("NewTabButton");
    m_newTab->set_margin_start(2);
    m_newTab->signal_clicked().connect([this] { m_viewModel->addNewTab(); });
    // The button joins the row before there are any pills; activeTabInView relies on finding it
    // right after the last one.
    m_tabRow->append(*m_newTab);
    // The scroller asks for the active tab's widgets at each layout that reveals, so it needs no
    // word when another tab becomes active.
    m_scroller = Gtk::make_managed<TabRowScroller>([this] { return activeTabInView(); });
    m_scroller->setChild(m_tabRow);
    auto* background = Gtk::make_managed<NonDraggableBackground>();
    background->setChild(m_scroller);
    return background;
}

Gtk::Widget* TabStrip::makeTools() {
    auto* tools = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::HORIZONTAL, 3);
    tools->set_valign(Gtk::Align::CENTER);
    tools->set_margin_end(8);
    tools->append(*makeNavigation());
    m_downloadsButton = Gtk::make_managed<ToolbarButton>("arrow.down.circle");
    m_downloadsButton->set_name("DownloadsButton");
    m_downloadsButton->signal_clicked().connect(
        [this] { m_window.togglePresented(Presentation::downloads); });
    tools->append(*m_downloadsButton);
    m_pinnedRow = Gtk::make_managed<PinnedRow>(m_services.extensions, m_viewModel);
    tools->append(*m_pinnedRow);
    tools->append(*makeExtensionsButton());
    tools->append(*makeShield());
    tools->append(*makeSpaceLabel());
    return tools;
}

// Back, forward, and reload or stop, for the active tab.
Gtk::Widget* TabStrip::makeNavigation() {
    // Kept as a member so that the three buttons can be hidden together while no tab is active.
    m_navigation = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::HORIZONTAL, 3);
    m_back = Gtk::make_managed<ToolbarButton>("chevron.left");
    m_back->set_name("BackButton");
    // The active tab is looked up at the click, not captured, so the buttons need no new
    // connection when another tab becomes active.
    m_back->signal_clicked().connect([this] {
        if (m_activeTab)
            m_activeTab->goBack();
    });
    m_forward = Gtk::make_managed<ToolbarButton>("chevron.right");
    m_forward->set_name("ForwardButton");
    m_forward->signal_clicked().connect([this] {
        if (m_activeTab)
            m_activeTab->goForward();
    });
    m_reload = Gtk::make_managed<ToolbarButton>("arrow.clockwise");
    m_reload->set_name("ReloadButton");
    // One button serves both actions. It tests isLoading just as activeTabChanged does when it
    // picks the icon, so the two conditions have to stay alike.
    m_reload->signal_clicked().connect([this] {
        if (!m_activeTab)
            return;
        if (m_activeTab->isLoading())
            m_activeTab->stopLoading();
        else
            m_activeTab->reload();
    });
    m_navigation->append(*m_back);
    m_navigation->append(*m_forward);
    m_navigation->append(*m_reload);
    return m_navigation;
}

// The extensions symbol with the count of enabled extensions over its corner.
Gtk::Widget* TabStrip::makeExtensionsButton() {
    m_extensionsButton = borderless("ExtensionsButton");
    m_extensionsButton->set_tooltip_text("Mivo Extensions");
    auto* extensionsStack = Gtk::make_managed<Gtk::Overlay>();
    m_extensionsFace = squareFace(m_extensionsSymbol, "puzzlepiece.extension.fill", 10);
    extensionsStack->set_child(*m_extensionsFace);
    m_badge = Gtk::make_managed<Gtk::Label>();
    m_badge->set_name("ExtensionsBadge");
    m_badge->add_css_class("mivo-ext-badge");
    m_badge->set_halign(Gtk::Align::END);
    m_badge->set_valign(Gtk::Align::START);
    // The badge lies over the button's corner; without this a press there would land on the label
    // as its target.
    m_badge->set_can_target(false);
    extensionsStack->add_overlay(*m_badge);
    m_extensionsButton->set_child(*extensionsStack);
    m_extensionsButton->signal_clicked().connect(
        [this] { m_window.togglePresented(Presentation::extensions); });
    return m_extensionsButton;
}

Gtk::Widget* TabStrip::makeShield() {
    m_shield = borderless("ShieldButton");
    m_shieldFace = squareFace(m_shieldSymbol, "shield.checkered", 10);
    m_shield->set_child(*m_shieldFace);
    // The click just flips the setting. The new look comes from refreshShield, which listens to
    // the blocker's changed signal, so a switch made elsewhere shows here too.
    m_shield->signal_clicked().connect(
        [this] { m_services.adBlock.setIsEnabled(!m_services.adBlock.isEnabled()); });
    return m_shield;
}

// The space's dot and name.
Gtk::Widget* TabStrip::makeSpaceLabel() {
    auto* label = Gtk::make_managed<Surface>();
    label->set_name("SpaceLabel");
    label->setShape(Squircle(5));
    label->setFills({white(0.02)});
    label->setHairline(Hairline{0.5, Gradient::solid(white(0.03))});
    label->set_valign(Gtk::Align::CENTER);
    // It does nothing when clicked: the window moves by it like by the strip's background.
    label->set_can_target(false);
    auto* labelRow = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 3);
    labelRow->set_margin_start(7);
    labelRow->set_margin_end(7);
    labelRow->set_margin_top(4);
    labelRow->set_margin_bottom(4);
    m_spaceDot = Gtk::make_managed<Surface>();
    m_spaceDot->setShape(Squircle(3));
    m_spaceDot->set_size_request(6, 6);
    m_spaceDot->set_valign(Gtk::Align::CENTER);
    m_spaceName = Gtk::make_managed<Gtk::Label>();
    m_spaceName->set_name("SpaceName");
    m_spaceName->add_css_class("mivo-space-name");
    m_spaceName->set_ellipsize(Pango::EllipsizeMode::END);
    m_spaceName->set_single_line_mode(true);
    // Together with the ellipsis this limits the name's natural width to about 16 characters, so a
    // long one doesn't take room from the tabs.
    m_spaceName->set_max_width_chars(16);
    labelRow->append(*m_spaceDot);
    labelRow->append(*m_spaceName);
    label->setChild(labelRow);
    return label;
}

// Runs on any change of the profiles, as the space may have been renamed, recoloured or removed.
// The tint is stored for pills made later and passed on to those already in the row.
void TabStrip::refreshSpace() {
    const Profile& space = spaceRecord(m_services.profiles, m_spaceID, *m_viewModel);
    m_tint = hexToColor(space.tintColorHex);
    m_spaceName->set_text(space.name);
    m_spaceDot->setFills({atOpacity(m_tint, 0.6)});
    for (auto* pill : m_pills.rows())
        pill->setTint(m_tint);
}

void TabStrip::refreshSidebarMode() {
    m_sidebarToggle->setIcon(SidebarModes::symbol(m_window.sidebarMode()));
}

void TabStrip::listChanged() {
    // makePill sets this flag while reconcile runs, so it is cleared first; otherwise one added
    // tab would make each later change of the list count as an addition.
    m_pillAdded = false;
    m_pills.reconcile(m_viewModel->tabs());
    bool added = m_pillAdded;
    // The pills are matched first, so that the active tab has its pill by the time the scroller
    // looks for it. A change that neither adds a pill nor swaps the active tab, such as a removal
    // in the background, leaves the scroll position to the user.
    bool activeChanged = m_activeTab.follow(m_viewModel->activeTab());
    if (activeChanged)
        activeTabSwapped();
    // The active tab, a new one included, comes into view.
    if (added || activeChanged)
        m_scroller->revealAfterLayout();
}

// With tabs A, B, C and then the new-tab button in the row, an active C gives C and the button, an
// active B gives B alone. With no active tab, or none that has a pill, the list is empty and the
// scroller stays where it is.
std::vector<Gtk::Widget*> TabStrip::activeTabInView() const {
    TabPill* active = m_activeTab ? pillOf(*m_activeTab) : nullptr;
    if (!active)
        return {};
    // The last tab brings the new-tab button beside it along.
    if (active->get_next_sibling() == m_newTab)
        return {active, m_newTab};
    return {active};
}

// Called by the pill list for a tab that has no pill yet. The handlers hold the tab weakly, so the
// connections don't keep it alive by themselves.
TabPill* TabStrip::makePill(const std::shared_ptr<BrowserTab>& tab) {
    auto* pill = Gtk::make_managed<TabPill>(tab, *m_viewModel, m_tint);
    m_pillAdded = true;
    std::weak_ptr<BrowserTab> weak = tab;
    pill->selected.connect([this, weak] {
        if (auto selected = weak.lock())
            m_viewModel->setActiveTabId(selected->id());
        // Emitted for a click on the already active pill as well, so that any click on a tab asks
        // for the downloads to close.
        downloadsCloseRequested.emit();
    });
    pill->closeRequested.connect([this, weak] {
        if (auto closed = weak.lock())
            m_viewModel->removeTab(closed->id());
    });
    // The pill emits this just before the list changes, which lets the spring apply to that one
    // change; additions and removals don't ask for it.
    pill->aboutToMove.connect([this] { m_tabRow->moveNextChange(reorderSpring); });
    return pill;
}

// Finds the pill by the tab's address, so the argument must be the very object in the list; a copy
// with the same id would not match.
TabPill* TabStrip::pillOf(const BrowserTab& tab) const {
    return m_pills.rowOf(&tab);
}

// Runs when another tab, or none, has become the active one. The address chip is handed the new
// tab here, and then the rest is brought up to date as for a change within the tab.
void TabStrip::activeTabSwapped() {
    m_addressChip->setTab(m_activeTab.get());
    activeTabChanged();
}

void TabStrip::activeTabChanged() {
    bool present = static_cast<bool>(m_activeTab);
    m_addressChip->set_visible(present);
    m_navigation->set_visible(present);
    // The dark base is always there; a page's theme colour adds a second fill at a fixed 0.05
    // opacity, whatever alpha the theme itself has.
    std::vector<Paint> fills = {Gdk::RGBA(0.08, 0.08, 0.12, 0.9)};
    if (present && m_activeTab->themeColor()) {
        const RgbaColor& theme = *m_activeTab->themeColor();
        fills.push_back(Gdk::RGBA(theme.red, theme.green, theme.blue, 0.05));
    }
    setFills(std::move(fills));
    // Without a tab there is nothing to read the states from, and the buttons they belong to are
    // hidden.
    if (!present)
        return;
    m_back->setEnabled(m_activeTab->canGoBack());
    m_forward->setEnabled(m_activeTab->canGoForward());
    m_reload->setIcon(m_activeTab->isLoading() ? "xmark" : "arrow.clockwise");
}

void TabStrip::refreshDownloads() {
    // One active download is enough for the cyan; with none the button is passed no colour at all.
    m_downloadsButton->setColor(m_services.downloads.activeCount() > 0
                                    ? std::optional<Gdk::RGBA>(Palette::mivoCyan.rgba())
                                    : std::nullopt);
}

// The symbol, its face and the badge all turn on the same count. At zero the face's fill is fully
// transparent and the badge is hidden, so its text "0" is never seen; at three the badge reads
// "3".
void TabStrip::refreshExtensions() {
    int enabled = m_services.extensions.enabledCount();
    m_extensionsSymbol->setColor(enabled > 0 ? Gdk::RGBA(0.55, 0.3, 1.0, 0.75) : white(0.22));
    m_extensionsFace->setFills({enabled > 0 ? Gdk::RGBA(0.45, 0.2, 0.95, 0.08) : Gdk::RGBA(0, 0, 0, 0)});
    m_badge->set_visible(enabled > 0);
    m_badge->set_text(std::to_string(enabled));
}

// Being on or off shows in the symbol's shape as well as its colour, and the green face is there
// only while blocking is on.
void TabStrip::refreshShield() {
    bool on = m_services.adBlock.isEnabled();
    m_shieldSymbol->setSymbol(on ? "shield.checkered" : "shield.slash");
    m_shieldSymbol->setColor(on ? atOpacity(Palette::mivoGreen, 0.6) : white(0.15));
    m_shieldFace->setFills({on ? atOpacity(Palette::mivoGreen, 0.06) : Gdk::RGBA(0, 0, 0, 0)});
}
