#include "Views/Farm/PhoneFrameView.h"

#include "Models/Farm/FarmExtensionManager.h"
#include "Views/Farm/PhoneExtensionsList.h"
#include "Views/Farm/PhoneLoadingIndicator.h"
#include "Views/Kit/CappedWidthBin.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/WebView/PhoneWebView.h"

#include <gtkmm/overlay.h>

#include <cmath>

namespace {
const Gdk::RGBA ringViolet(0.45, 0.25, 1.0, 1);
const Gdk::RGBA shadowViolet(0.4, 0.2, 1.0, 1);

// GTK sizes are whole numbers, so scaled ones are rounded to the nearest: 0.38 of a shell 310 wide
// is 117.8 and becomes 118, where a plain cast would give 117.
int px(double points) {
    return static_cast<int>(std::lround(points));
}

Gtk::Button* symbolButton(const char* name, const std::string& symbol, int size, const Gdk::RGBA& colour) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(name);
    button->add_css_class("mivo-borderless");
    button->set_child(*Gtk::make_managed<SymbolView>(symbol, size, colour));
    button->set_valign(Gtk::Align::CENTER);
    return button;
}

// A capsule of the detail scale's size.
Surface* capsule(double width, double height, std::vector<Paint> fills, std::optional<Hairline> line = {}) {
    auto* shape = Gtk::make_managed<Surface>();
    // Half the height as the radius gives round ends: 13 for a capsule 26 high.
    shape->setShape(Squircle(height / 2));
    shape->setFills(std::move(fills));
    shape->setHairline(line);
    shape->set_size_request(px(width), px(height));
    shape->set_halign(Gtk::Align::CENTER);
    return shape;
}

Hairline solidLine(double width, const Gdk::RGBA& colour) {
    return Hairline{width, Gradient::solid(colour)};
}
} // namespace

PhoneFrameView::PhoneFrameView(std::shared_ptr<PhoneSlot> slot, FarmExtensionManager& farmExtensions,
                               PhoneGeometry geometry, bool persistSessions)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 10), m_slot(std::move(slot)), m_geometry(geometry) {
    set_name("PhoneFrameView");
    set_halign(Gtk::Align::CENTER);
    set_valign(Gtk::Align::START);
    append(*makeShell(farmExtensions, persistSessions));

    auto* controls = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    controls->set_size_request(px(m_geometry.shellW), -1);
    controls->set_halign(Gtk::Align::CENTER);
    controls->append(*makeAddressBar());
    controls->append(*makeControlRow(farmExtensions));
    append(*controls);

    // The slot lives on when its page is left and this frame goes; the connection ends with the
    // frame.
    m_slot->changed.connect(sigc::mem_fun(*this, &PhoneFrameView::refresh));
    refresh();
    // setSelected returns early when the state is unchanged, so the first look has to be drawn by
    // a direct call.
    refreshSelection();
}

// Later layers lie on top: the screen, then the island and home bar, the loading indicator, and
// last the ring. Corner radii and detail sizes are multiplied by cs, so they keep their
// proportions at other shell widths; the screen inset is used as it is.
Gtk::Widget* PhoneFrameView::makeShell(FarmExtensionManager& farmExtensions, bool persistSessions) {
    const double cs = m_geometry.cs;
    const int inset = px(PhoneGeometry::screenInset);
    auto* background = Gtk::make_managed<NonDraggableBackground>();
    background->set_halign(Gtk::Align::CENTER);

    m_body = Gtk::make_managed<Surface>();
    m_body->set_name("PhoneShell");
    m_body->setShape(Squircle(40 * cs));
    m_body->setFills({Gradient::diagonal({Gdk::RGBA(0.2, 0.2, 0.2, 1), Gdk::RGBA(0.11, 0.11, 0.11, 1)})});
    m_body->set_size_request(px(m_geometry.shellW), px(m_geometry.shellH));
    background->setChild(m_body);

    auto* layers = Gtk::make_managed<Gtk::Overlay>();
    m_body->setChild(layers);

    auto* backing = Gtk::make_managed<Surface>();
    backing->setShape(Squircle(32 * cs));
    backing->setFills({Gdk::RGBA(0, 0, 0, 1)});
    backing->set_margin(inset);
    auto* screen = Gtk::make_managed<Surface>();
    screen->set_name("PhoneScreen");
    screen->setShape(Squircle(28 * cs));
    // Web content is rectangular; unclipped, its corners would stick out over the rounded screen.
    screen->setClipsChild(true);
    m_webView = Gtk::make_managed<PhoneWebView>(
        m_slot, farmExtensions,
        PhoneWebView::Display{m_geometry.screenW, m_geometry.screenH, m_geometry.zoom}, persistSessions);
    screen->setChild(m_webView);
    backing->setChild(screen);
    layers->set_child(*backing);

    auto* details = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    // The island and the home bar are only drawn: clicks on them fall through to the web view.
    details->set_can_target(false);
    details->set_margin(inset);
    auto* island = Gtk::make_managed<Gtk::Overlay>();
    island->set_halign(Gtk::Align::CENTER);
    island->set_margin_top(px(13 * cs));
    island->set_child(*capsule(90 * cs, 26 * cs, {Gdk::RGBA(0, 0, 0, 1)}));
    island->add_overlay(*capsule(90 * cs, 26 * cs, {}, solidLine(0.5, white(0.07))));
    details->append(*island);
    auto* homeBar = capsule(100 * cs, 4 * cs, {white(0.28)});
    // Expanding gives the bar all the height left under the island, and the end alignment then
    // sets it at the bottom, 9 * cs above the inset edge.
    homeBar->set_vexpand(true);
    homeBar->set_valign(Gtk::Align::END);
    homeBar->set_margin_bottom(px(9 * cs));
    details->append(*homeBar);
    layers->add_overlay(*details);

    m_loading = Gtk::make_managed<PhoneLoadingIndicator>(m_slot, cs);
    m_loading->set_margin(inset);
    layers->add_overlay(*m_loading);

    m_ring = Gtk::make_managed<Surface>();
    m_ring->set_name("PhoneSelectionRing");
    m_ring->setShape(Squircle(40 * cs));
    // The ring covers the whole shell, so as a target it would take every click meant for the
    // page.
    m_ring->set_can_target(false);
    layers->add_overlay(*m_ring);

    m_shell = m_body;
    // Entering the shell with the pointer asks for the selection; leaving it sends nothing, so the
    // phone stays selected when the pointer goes elsewhere.
    trackHover(*m_body, [this](bool inside) {
        if (inside)
            selectRequested.emit();
    });
    return background;
}

Gtk::Widget* PhoneFrameView::makeAddressBar() {
    auto* background = Gtk::make_managed<NonDraggableBackground>();
    auto* bar = Gtk::make_managed<Surface>();
    bar->set_name("PhoneAddressBar");
    bar->setShape(Squircle(8));
    bar->setFills({white(0.07)});
    bar->setHairline(solidLine(0.5, white(0.06)));
    background->setChild(bar);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    row->set_margin_start(9);
    row->set_margin_end(9);
    row->set_margin_top(6);
    row->set_margin_bottom(6);
    auto* lock = Gtk::make_managed<SymbolView>("lock.fill", 7, white(0.18));
    lock->set_valign(Gtk::Align::CENTER);
    row->append(*lock);
    m_address = Gtk::make_managed<Gtk::Entry>();
    m_address->set_name("PhoneAddressField");
    m_address->add_css_class("mivo-phone-address");
    m_address->set_placeholder_text("URL or search\u2026");
    m_address->set_hexpand(true);
    m_address->set_width_chars(1);
    // The slot is given the text at each edit, so it is up to date before submitAddress runs.
    m_address->signal_changed().connect([this] { m_slot->setUrlText(m_address->get_text()); });
    m_address->signal_activate().connect(sigc::mem_fun(*this, &PhoneFrameView::submitAddress));
    row->append(*m_address);
    m_go = symbolButton("PhoneGoButton", "arrow.right.circle.fill", 12, white(0.4));
    m_go->signal_clicked().connect(sigc::mem_fun(*this, &PhoneFrameView::submitAddress));
    row->append(*m_go);
    bar->setChild(row);
    return background;
}

Gtk::Widget* PhoneFrameView::makeControlRow(FarmExtensionManager& farmExtensions) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    m_back = symbolButton("PhoneBackButton", "chevron.left", 10, white(0.38));
    m_forward = symbolButton("PhoneForwardButton", "chevron.right", 10, white(0.38));
    m_reload = symbolButton("PhoneReloadButton", "arrow.clockwise", 10, white(0.38));
    m_back->signal_clicked().connect([this] { m_slot->goBack(); });
    m_forward->signal_clicked().connect([this] { m_slot->goForward(); });
    m_reload->signal_clicked().connect([this] { m_slot->reload(); });
    for (auto* button : {m_back, m_forward, m_reload})
        row->append(*button);

    auto* spacer = Gtk::make_managed<Gtk::Box>();
    spacer->set_hexpand(true);
    row->append(*spacer);

    m_title = makeTextLine("PhoneTitle", "mivo-phone-title", Pango::EllipsizeMode::MIDDLE);
    // Against the buttons after it, however short.
    m_title->set_xalign(1);
    auto* titleCap = Gtk::make_managed<CappedWidthBin>(px(0.38 * m_geometry.shellW), 0, false);
    titleCap->setChild(m_title);
    titleCap->set_valign(Gtk::Align::CENTER);
    row->append(*titleCap);

    m_extensions = Gtk::make_managed<Gtk::MenuButton>();
    m_extensions->set_name("PhoneExtensionsButton");
    m_extensions->add_css_class("mivo-borderless");
    m_extensions->set_has_frame(false);
    m_extensions->set_valign(Gtk::Align::CENTER);
    m_extensionsSymbol = Gtk::make_managed<SymbolView>("puzzlepiece.extension", 11, white(0.2));
    m_extensions->set_child(*m_extensionsSymbol);
    m_popover = Gtk::make_managed<Gtk::Popover>();
    m_popover->set_name("PhoneExtensionsPopover");
    // One list for the frame's life, whether the popover is open or not: it follows the farm's
    // list and the phone's switches as they change, so it is up to date each time it opens.
    m_extensionsList = Gtk::make_managed<PhoneExtensionsList>(m_slot, farmExtensions);
    m_popover->set_child(*m_extensionsList);
    m_extensions->set_popover(*m_popover);
    row->append(*m_extensions);

    m_remove = symbolButton("PhoneRemoveButton", "xmark.circle", 11, white(0.2));
    m_remove->signal_clicked().connect([this] { removeRequested.emit(); });
    row->append(*m_remove);
    return row;
}

// Return and the go button both end here. No text is passed, as the slot already holds it.
void PhoneFrameView::submitAddress() {
    m_slot->load();
}

// Setting the entry's text signals a change, which goes back to the slot. Writing only when the
// two differ ends that circle, and keeps the cursor in place while the user types: after typing
// "a" the slot holds "a" too, and the field is left alone.
void PhoneFrameView::refresh() {
    if (std::string(m_address->get_text()) != m_slot->urlText())
        m_address->set_text(m_slot->urlText());
    m_title->set_text(m_slot->title());
    // The symbol turns yellow as soon as one extension is switched off for this phone.
    m_extensionsSymbol->setColor(m_slot->disabledExtensions().empty() ? white(0.2) : Gdk::RGBA(1, 0.8, 0, 1));
}

// The farm view calls this on its refreshes too, so an unchanged state returns before anything is
// redrawn.
void PhoneFrameView::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    refreshSelection();
}

// Both branches write the same three properties, so nothing of the other state remains: the empty
// list takes the glow off the ring. An unselected phone keeps a thin line of 0.7 and a black
// shadow in place of the violet ones.
void PhoneFrameView::refreshSelection() {
    if (m_selected) {
        m_ring->setHairline(solidLine(2, atOpacity(ringViolet, 0.75)));
        m_ring->setShadows({{atOpacity(ringViolet, 0.4), 12, 0, 0}});
        m_body->setShadows({{atOpacity(shadowViolet, 0.45), 22, 0, 7}});
    } else {
        m_ring->setHairline(solidLine(0.7, white(0.14)));
        m_ring->setShadows({});
        m_body->setShadows({{Gdk::RGBA(0, 0, 0, 0.5), 12, 0, 7}});
    }
}
