/*
 * Builds the overlay in two layers: the backdrop is its main child, and a column holding the bar
 * is laid over it. The followed tab drives only the leading icon; the field is filled once, at
 * construction, and belongs to the typist afterwards. Return loads the text through the tab and
 * then emits closeRequested, while Escape and a backdrop click emit it alone. Nothing here removes
 * the overlay: that is left to whoever handles the signal.
 */
#include "Views/Canvas/CommandBarOverlay.h"

#include "Models/Browsing/AddressRule.h"
#include "Models/Settings/SettingsManager.h"
#include "Views/Kit/CappedWidthBin.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/label.h>

namespace {
// The toolkit's default spacing between the items of a column.
constexpr int defaultSpacing = 8;
} // namespace

CommandBarOverlay::CommandBarOverlay(std::shared_ptr<BrowserTab> tab, const Gdk::RGBA& tint,
                                     SettingsManager& settings)
    : m_tint(tint), m_settings(settings) {
    set_name("CommandBarOverlay");
    set_hexpand(true);
    set_vexpand(true);

    // Managed widgets belong to the parent they are put in, so the raw pointers kept in members
    // are valid only while this widget tree stands.
    auto* backdrop = Gtk::make_managed<Surface>();
    backdrop->set_name("CommandBarBackdrop");
    backdrop->setFills({Gdk::RGBA(0, 0, 0, 0.5)});
    auto click = Gtk::GestureClick::create();
    click->signal_released().connect([this](int presses, double, double) {
        // The count goes up within a multiple click: a double click releases with 1 and then 2, so
        // it asks to close once.
        if (presses == 1)
            closeRequested.emit();
    });
    backdrop->add_controller(click);
    m_backdrop = backdrop;
    set_child(*backdrop);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 12);
    row->set_margin_start(20);
    row->set_margin_end(20);
    row->set_margin_top(16);
    row->set_margin_bottom(16);
    m_icon = Gtk::make_managed<SymbolView>("magnifyingglass", 13, atOpacity(m_tint, 0.7));
    m_icon->set_name("CommandBarIcon");
    m_icon->set_size_request(20, -1);
    row->append(*m_icon);

    m_field = Gtk::make_managed<Gtk::Entry>();
    m_field->set_name("CommandBarField");
    m_field->add_css_class("mivo-command-field");
    m_field->set_has_frame(false);
    m_field->set_placeholder_text("Search or open a URL...");
    m_field->set_hexpand(true);
    m_field->signal_activate().connect(sigc::mem_fun(*this, &CommandBarOverlay::submit));
    row->append(*m_field);

    auto* clear = Gtk::make_managed<Gtk::Button>();
    clear->set_name("CommandBarClear");
    clear->add_css_class("mivo-borderless");
    clear->set_valign(Gtk::Align::CENTER);
    clear->set_child(*Gtk::make_managed<SymbolView>("xmark.circle.fill", 13, Gdk::RGBA(1, 1, 1, 0.25)));
    clear->signal_clicked().connect([this] { m_field->set_text(""); });
    m_clear = clear;
    row->append(*clear);
    // This covers typing and the clear button alike: clearing sets an empty text, which hides the
    // button that did it.
    m_field->signal_changed().connect([this] { m_clear->set_visible(!m_field->get_text().empty()); });

    auto* hint = Gtk::make_managed<Gtk::Label>("⏎");
    hint->add_css_class("mivo-command-hint");
    hint->set_margin_start(5);
    hint->set_margin_end(5);
    hint->set_margin_top(2);
    hint->set_margin_bottom(2);
    auto* hintFace = Gtk::make_managed<Surface>();
    hintFace->setShape(Squircle(4));
    hintFace->setFills({Gdk::RGBA(1, 1, 1, 0.06)});
    hintFace->setChild(hint);
    hintFace->set_valign(Gtk::Align::CENTER);
    row->append(*hintFace);

    m_bar = Gtk::make_managed<Surface>();
    m_bar->set_name("CommandBar");
    m_bar->setShape(Squircle(18));
    m_bar->setFills({Material::readable, atOpacity(m_tint, 0.04)});
    m_bar->setShadows(
        {Shadow{atOpacity(m_tint, 0.15), 30, 0, 12}, Shadow{Gdk::RGBA(0, 0, 0, 0.55), 50, 0, 20}});
    m_bar->setHairline(Hairline{0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.35), Gdk::RGBA(1, 1, 1, 0.08),
                                                         Gdk::RGBA(1, 1, 1, 0), atOpacity(m_tint, 0.06)})});
    m_bar->setBands({Band{Band::Edge::top, 1.5,
                          Gradient::vertical({{0, Gdk::RGBA(1, 1, 1, 0.1)}, {1, Gdk::RGBA(1, 1, 1, 0)}})}});
    m_bar->setChild(row);

    auto* width = Gtk::make_managed<CappedWidthBin>(580, 40, false);
    width->setChild(m_bar);
    auto* column = Gtk::make_managed<ClickThroughBox>(Gtk::Orientation::VERTICAL, defaultSpacing);
    auto* top = Gtk::make_managed<Gtk::Box>();
    // The spacer's 130 and the column's spacing of 8 start the bar's bin 138 below the column's
    // top, with the inset from setTopInset added above that. As it cannot be a target, the spacer
    // never takes a click itself.
    top->set_size_request(-1, 130);
    top->set_can_target(false);
    column->append(*top);
    column->append(*width);
    column->set_valign(Gtk::Align::START);
    m_column = column;
    add_overlay(*column);

    auto keys = Gtk::EventControllerKey::create();
    keys->signal_key_pressed().connect(
        [this](guint key, guint, Gdk::ModifierType) {
            // False lets every other key travel on to the field; true ends Escape here.
            if (key != GDK_KEY_Escape)
                return false;
            closeRequested.emit();
            return true;
        },
        false);
    // Ahead of the field, which would otherwise see the key first.
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    add_controller(keys);

    // The address is read before the tab is moved into setTab below, which leaves this pointer
    // empty. No tab, or a tab without an address, gives an empty field.
    m_field->set_text(tab && tab->url() ? tab->url()->string() : "");
    // Set directly as well, since putting an empty text into an empty field need not report a
    // change.
    m_clear->set_visible(!m_field->get_text().empty());
    setTab(std::move(tab));
}

void CommandBarOverlay::setTopInset(int inset) {
    // Only the column moves; the backdrop is not inside it and still fills the overlay.
    m_column->set_margin_top(inset);
}

void CommandBarOverlay::setTab(std::shared_ptr<BrowserTab> tab) {
    m_tab.follow(std::move(tab));
    // Called directly so that the icon matches the new tab at once, without waiting for that tab's
    // next change.
    followTab();
}

void CommandBarOverlay::followTab() {
    // The icon tells about the tab's page, not about the text being typed.
    bool secure = m_tab && m_tab->url() && m_tab->url()->scheme() == "https";
    m_icon->setSymbol(secure ? "lock.fill" : "magnifyingglass");
}

void CommandBarOverlay::on_map() {
    // The base class maps the overlay and its children first; the field can hold the focus only
    // once it is on screen.
    Gtk::Overlay::on_map();
    m_field->grab_focus();
}

void CommandBarOverlay::navigate() {
    if (!m_tab)
        return;
    // The text and the search engine are both read at this moment, so an engine changed while the
    // bar is open applies. No address means the tab stays on its page.
    if (auto url = AddressRule::addressFor(m_field->get_text(), m_settings.defaultSearchEngine()))
        m_tab->load(*url);
}

void CommandBarOverlay::submit() {
    // Loading comes first because the signal's handler may begin taking the bar down. The bar
    // closes even when the text gave nothing to load.
    navigate();
    closeRequested.emit();
}
