#include "Views/Sidebar/SidebarView.h"

#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SpaceTint.h"
#include "Views/Sidebar/CompactAction.h"
#include "Views/Sidebar/Layout.h"
#include "Views/Sidebar/LiquidActionPill.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "Views/Sidebar/ModeMenu.h"
#include "Views/Sidebar/SidebarActionBtn.h"
#include "Views/Sidebar/SidebarRule.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/StatusDot.h"
#include "Views/Sidebar/TextColor.h"
#include "Views/State/WindowState.h"

#include <gtk/gtk.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/snapshot.h>

#include <algorithm>

namespace {
// A load of the page waits this long before it is given up.
constexpr double loadTimeout = 60;

// One entry of the action row, from which both a pill and a compact tile are made; a click on
// either asks the window to present the same thing.
struct Action {
    const char* icon;
    const char* label;
    Presentation presents;
};
// The order and the count matter: the constructor picks colours by position, refresh recolours
// position 2 with the accent, and the pill and tile arrays hold exactly three places, so a fourth
// entry would write past their ends.
constexpr Action actionRow[] = {
    {"key.fill", "Vault", Presentation::vault},
    {"clock", "History", Presentation::history},
    {"plus", "New", Presentation::addProfile},
};

// The product mark: a tile of the tint with its letter.
Surface* makeLogo(int size, double corner, const char* letterCss) {
    // Only the shape, the size and the letter are settled here. The fill and the shadow depend on
    // the accent and are set by refresh.
    auto* logo = Gtk::make_managed<Surface>();
    logo->set_name("SidebarLogo");
    logo->setShape(Squircle(corner));
    logo->set_size_request(size, size);
    logo->set_valign(Gtk::Align::CENTER);
    logo->set_halign(Gtk::Align::CENTER);
    auto* letter = Gtk::make_managed<Gtk::Label>();
    letter->set_text("M");
    letter->add_css_class(letterCss);
    logo->setChild(letter);
    return logo;
}
} // namespace

SidebarView::SidebarView(SidebarServices services, WindowState& window)
    : m_services(std::move(services)), m_window(window) {
    set_name("SidebarView");
    add_css_class("mivo-sidebar");
    setShape(Squircle(18));
    setClipsChild(true);
    // The top edge catches the light.
    setBands({Band{Band::Edge::top, 1, Gradient::vertical({{0, white(0.12)}, {1, white(0)}})}});

    // A press or drag anywhere on the sidebar never moves the window.
    auto* background = Gtk::make_managed<NonDraggableBackground>();
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    background->setChild(column);
    // While its width runs from one mode's to the other's, the sidebar cuts off what does not fit
    // yet (the full look at the compact width).
    auto* loose = Gtk::make_managed<LooseWidthBin>();
    loose->setChild(background);
    setChild(loose);
    m_content = loose;
    m_newLook.changed.connect([this] {
        m_content->set_opacity(std::clamp(m_newLook.value(), 0.0, 1.0));
        queue_draw();
    });
    m_newLook.settled.connect([this] {
        if (m_newLook.value() < 1)
            return; // set off from nothing, not arrived
        m_oldLook.reset();
        queue_draw();
    });

    auto* room = Gtk::make_managed<Gtk::Box>();
    room->set_size_request(-1, 20); // for the window's buttons
    column->append(*room);
    m_fullHeader = makeFullHeader();
    m_compactHeader = makeCompactHeader();
    column->append(*m_fullHeader);
    column->append(*m_compactHeader);

    // The action row, as pills or as icon-only tiles.
    m_fullActions = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    m_fullActions->set_homogeneous(true);
    setMargins(*m_fullActions, 10, 10, 0, 8);
    m_compactActionColumn = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 3);
    setMargins(*m_compactActionColumn, 6, 6, 0, 6);
    for (std::size_t i = 0; i < std::size(actionRow); ++i) {
        const Action& action = actionRow[i];
        Gdk::RGBA colour = i == 0 ? Palette::mivoOrange.rgba() : i == 1 ? Palette::mivoCyan.rgba() : tint();
        m_pills[i] = Gtk::make_managed<LiquidActionPill>(action.icon, action.label, colour);
        m_compactActions[i] = Gtk::make_managed<CompactAction>(action.icon, action.label, colour);
        Presentation presents = action.presents;
        m_pills[i]->signal_clicked().connect([this, presents] { m_window.present(presents); });
        m_compactActions[i]->signal_clicked().connect([this, presents] { m_window.present(presents); });
        m_fullActions->append(*m_pills[i]);
        m_compactActionColumn->append(*m_compactActions[i]);
    }
    column->append(*m_fullActions);
    column->append(*m_compactActionColumn);

    m_separator = Gtk::make_managed<SidebarRule>(0.5);
    column->append(*m_separator);
    m_spacesHeading = makeSpacesHeading();
    column->append(*m_spacesHeading);

    m_list = Gtk::make_managed<SpaceList>(m_services.profiles, m_window);
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("SpaceScroller");
    scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::EXTERNAL);
    scroller->set_has_frame(false);
    scroller->set_vexpand(true);
    scroller->set_child(*m_list);
    column->append(*scroller);
    column->append(*makeBottomBar());

    m_services.profiles.changed.connect(sigc::mem_fun(*this, &SidebarView::refresh));
    m_services.appState.changed.connect(sigc::mem_fun(*this, &SidebarView::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &SidebarView::refresh));
    refresh();
}

Gtk::Widget* SidebarView::makeFullHeader() {
    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    header->set_name("SidebarHeader");
    setMargins(*header, 14, 14, 10, 10);
    m_logo = makeLogo(28, 9, "mivo-sidebar-logo-letter");
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    titles->set_valign(Gtk::Align::CENTER);
    titles->append(*makeLabel("MIVO", "mivo-sidebar-title"));
    m_version = makeLabel("BETA VERSION 1", "mivo-sidebar-version");
    titles->append(*m_version);
    m_fullMenu = Gtk::make_managed<ModeMenu>(m_window);
    header->append(*m_logo);
    header->append(*titles);
    header->append(*makeSpacer());
    header->append(*m_fullMenu);
    return header;
}

Gtk::Widget* SidebarView::makeCompactHeader() {
    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    header->set_name("SidebarCompactHeader");
    setMargins(*header, 0, 0, 12, 6);
    m_smallLogo = makeLogo(26, 8, "mivo-sidebar-logo-letter-small");
    m_compactMenu = Gtk::make_managed<ModeMenu>(m_window);
    header->append(*m_smallLogo);
    header->append(*m_compactMenu);
    return header;
}

Gtk::Widget* SidebarView::makeSpacesHeading() {
    auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    heading->set_name("SpacesHeading");
    setMargins(*heading, 14, 14, 10, 4);
    heading->append(*makeLabel("SPACES", "mivo-sidebar-heading"));
    heading->append(*makeSpacer());
    m_countBadge = Gtk::make_managed<Surface>();
    m_countBadge->setShape(Squircle(3));
    m_countBadge->set_valign(Gtk::Align::CENTER);
    m_count = Gtk::make_managed<Gtk::Label>();
    m_count->set_name("SpaceCount");
    m_count->add_css_class("mivo-sidebar-count");
    setMargins(*m_count, 5, 5, 1, 1);
    m_countBadge->setChild(m_count);
    heading->append(*m_countBadge);
    return heading;
}

Gtk::Widget* SidebarView::makeBottomBar() {
    auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    bar->set_name("SidebarBottomBar");
    auto* divider = Gtk::make_managed<SidebarRule>(1);
    divider->setPaints({white(0.06)});
    setMargins(*divider, 10, 10, 0, 0);
    bar->append(*divider);

    m_buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 5);
    m_store = Gtk::make_managed<SidebarActionBtn>("bag.fill", "Store Automation", Palette::mivoCyan);
    m_store->set_name("StoreAutomationButton");
    m_store->signal_clicked().connect([this] {
        if (auto url = Url::parse(m_services.storeAddress))
            openURL(*url);
    });
    m_light = Gtk::make_managed<SidebarActionBtn>("leaf.fill", "Light Mode", Palette::mivoGreen);
    m_light->set_name("LightModeButton");
    m_light->signal_clicked().connect(
        [this] { m_services.appState.setLightMode(!m_services.appState.lightMode()); });
    m_farm = Gtk::make_managed<SidebarActionBtn>("iphone", "Phone Farm", Palette::mivoPurple);
    m_farm->set_name("PhoneFarmButton");
    // The farm closes itself; the button only opens it.
    m_farm->signal_clicked().connect([this] { m_window.present(Presentation::phoneFarm); });

    auto* status = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    status->set_name("SidebarStatusLine");
    setMargins(*status, 10, 10, 0, 0);
    m_statusOrb = Gtk::make_managed<LiquidOrb>(tint());
    m_statusOrb->set_valign(Gtk::Align::CENTER);
    m_statusText = makeLabel("Isolated", "mivo-sidebar-status");
    auto* dot = Gtk::make_managed<StatusDot>(3.5, 2);
    dot->setColor(atOpacity(Palette::mivoGreen, 0.7));
    dot->setGlow(atOpacity(Palette::mivoGreen, 0.5));
    status->append(*m_statusOrb);
    status->append(*m_statusText);
    status->append(*makeSpacer());
    status->append(*dot);
    m_statusLine = status;

    m_buttons->append(*m_store);
    m_buttons->append(*m_light);
    m_buttons->append(*m_farm);
    m_buttons->append(*m_statusLine);
    bar->append(*m_buttons);
    return bar;
}

// Answers for the mode refresh last applied, so the menu returned belongs to the header on
// display.
ModeMenu& SidebarView::modeMenu() {
    return m_mode == SidebarMode::compact ? *m_compactMenu : *m_fullMenu;
}

Gdk::RGBA SidebarView::tint() const {
    return spaceTint(m_services.profiles, m_window.selectedProfileID(), Palette::mivoPurple);
}

void SidebarView::openURL(const Url& url) {
    // The way from the selection to the web view is walked anew on each call. A missing step ends
    // it without telling the caller.
    auto tabs = m_window.selectedTabList();
    if (!tabs)
        return;
    auto tab = tabs->activeTab();
    if (!tab)
        return;
    if (auto webView = tab->webView())
        webView->load(url, loadTimeout);
}

void SidebarView::setFloating(bool floating) {
    if (floating == m_floating)
        return;
    m_floating = floating;
    refresh();
}

void SidebarView::refresh() {
    Gdk::RGBA accent = tint();
    m_mode = m_window.sidebarMode();
    bool compact = m_mode == SidebarMode::compact;
    if (m_compactShown && *m_compactShown != compact && is_drawable()) {
        // The look it leaves, as it was last drawn, fades out while the new one fades in.
        m_oldLook = m_content->lastDrawing();
        m_newLook.jumpTo(0);
        m_newLook.animateTo(1, ModeMenu::motion);
    }
    m_compactShown = compact;

    setFills(
        {m_floating ? Material::readable : Material::ultraThin,
         Gradient::vertical({{0, atOpacity(accent, 0.1)}, {0.5, atOpacity(accent, 0.04)}, {1, white(0)}}),
         white(0.015)});

    m_fullHeader->set_visible(!compact);
    m_compactHeader->set_visible(compact);
    Gradient logoFill = Gradient::diagonal({accent, atOpacity(accent, 0.6)});
    m_logo->setFills({logoFill});
    m_logo->setShadows({{atOpacity(accent, 0.5), 8, 0, 3}});
    m_logo->setHairline(Hairline{0.5, Gradient::diagonal({white(0.5), white(0)})});
    m_smallLogo->setFills({logoFill});
    m_smallLogo->setShadows({{atOpacity(accent, 0.4), 6, 0, 2}});
    setTextColor(*m_version, atOpacity(accent, 0.8));

    m_fullActions->set_visible(!compact);
    m_compactActionColumn->set_visible(compact);
    m_pills[2]->setColor(accent);
    m_compactActions[2]->setColor(accent);

    m_separator->setPaints(
        {white(0.04), Gradient{{{0, atOpacity(accent, 0.5)}, {0.5, atOpacity(accent, 0.15)}, {1, white(0)}},
                               {0, 0.5},
                               {1, 0.5}}});
    int inset = compact ? 4 : 10;
    m_separator->set_margin_start(inset);
    m_separator->set_margin_end(inset);

    m_spacesHeading->set_visible(!compact);
    m_count->set_text(std::to_string(m_services.profiles.profiles().size()));
    setTextColor(*m_count, atOpacity(accent, 0.7));
    m_countBadge->setFills({atOpacity(accent, 0.12)});

    bool lightMode = m_services.appState.lightMode();
    m_light->setIcon(lightMode ? "moon.fill" : "leaf.fill");
    m_light->setLabel(lightMode ? "Eco On" : "Light Mode");
    m_light->setActive(lightMode);
    for (auto* button : {m_store, m_light, m_farm})
        button->setShowsLabel(!compact);
    m_buttons->set_spacing(compact ? 6 : 5);
    setMargins(*m_buttons, compact ? 0 : 8, compact ? 0 : 8, 0, compact ? 8 : 10);
    m_statusLine->set_visible(!compact);
    m_statusOrb->setColor(accent);
    m_statusText->set_text(lightMode ? "Eco Mode" : "Isolated");
}

void SidebarView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    Surface::snapshot_vfunc(snapshot);
    auto* s = snapshot->gobj();
    float width = static_cast<float>(get_width()), height = static_cast<float>(get_height());
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, width, height);
    GskRoundedRect outline = shape().roundedRect(bounds);
    if (m_oldLook && m_newLook.value() < 1) {
        gtk_snapshot_push_rounded_clip(s, &outline);
        gtk_snapshot_push_opacity(s, 1 - std::clamp(m_newLook.value(), 0.0, 1.0));
        gtk_snapshot_append_node(s, m_oldLook.get());
        gtk_snapshot_pop(s);
        gtk_snapshot_pop(s);
    }
    // A hairline of light along the trailing edge.
    graphene_rect_t line = GRAPHENE_RECT_INIT(width - 0.5f, 0, 0.5f, height);
    graphene_point_t start = GRAPHENE_POINT_INIT(line.origin.x, 0), end = GRAPHENE_POINT_INIT(width, height);
    GskColorStop stops[] = {{0, *white(0.4).gobj()}, {0.5, *white(0.1).gobj()}, {1, *white(0).gobj()}};
    gtk_snapshot_push_rounded_clip(s, &outline);
    gtk_snapshot_append_linear_gradient(s, &line, &start, &end, stops, std::size(stops));
    gtk_snapshot_pop(s);
}
