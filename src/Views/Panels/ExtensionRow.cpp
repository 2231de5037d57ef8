#include "Views/Panels/ExtensionRow.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/RootWindow.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Panels/ExtensionTile.h"
#include "Views/Panels/MivoToggleStyle.h"

#include <gtkmm/box.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>

ExtensionRow::ExtensionRow(const MivoExtension& extension, Style style) : m_style(style), m_id(extension.id) {
    set_name("ExtensionRow");
    setShape(Squircle(12));
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 14);
    row->set_margin(14);

    m_tile = Gtk::make_managed<ExtensionTile>(extension.icon);
    row->append(*m_tile);

    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    text->set_hexpand(true);
    text->set_valign(Gtk::Align::CENTER);
    auto* title = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    m_name = makeTextLine("ExtensionRowName", "mivo-ext-row-name");
    title->append(*m_name);
    auto* badge = Gtk::make_managed<Surface>();
    badge->setShape(Squircle(1000));
    badge->setFills({white(0.04)});
    badge->set_valign(Gtk::Align::CENTER);
    m_version = makeTextLine("ExtensionRowVersion", "mivo-ext-version");
    m_version->set_max_width_chars(12);
    m_version->set_margin_start(5);
    m_version->set_margin_end(5);
    m_version->set_margin_top(1);
    m_version->set_margin_bottom(1);
    badge->setChild(m_version);
    title->append(*badge);
    text->append(*title);
    m_tagline = makeTextLine("ExtensionRowTagline", "mivo-ext-row-tagline");
    text->append(*m_tagline);
    row->append(*text);

    m_trash = Gtk::make_managed<Gtk::Button>();
    m_trash->set_name("ExtensionRowTrash");
    m_trash->add_css_class("mivo-borderless");
    m_trash->add_css_class("mivo-ext-focusable");
    m_trash->set_tooltip_text("Remove");
    m_trash->set_valign(Gtk::Align::CENTER);
    m_trash->set_child(*Gtk::make_managed<SymbolView>("trash", 10, white(0.28)));
    m_trash->signal_clicked().connect([this] {
        if (showsTrash())
            removeRequested.emit();
    });
    // It comes from nothing at its centre, and goes back there.
    m_trashBin = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::scaleAndFade, m_style.hoverMotion);
    m_trashBin->set_valign(Gtk::Align::CENTER);
    m_trashBin->setChild(m_trash);
    m_trashBin->leave({});
    row->append(*m_trashBin);

    m_pin = Gtk::make_managed<Gtk::Button>();
    m_pin->set_name("ExtensionRowPin");
    m_pin->add_css_class("mivo-borderless");
    m_pin->add_css_class("mivo-ext-focusable");
    m_pin->set_tooltip_text("Pin to Toolbar");
    m_pin->set_valign(Gtk::Align::CENTER);
    m_pin->set_margin_start(8);
    m_pinSymbol = Gtk::make_managed<SymbolView>("pin", 11, white(0.4));
    m_pin->set_child(*m_pinSymbol);
    m_pin->signal_clicked().connect([this] { pinRequested.emit(); });
    row->append(*m_pin);

    m_switch = Gtk::make_managed<MivoToggleStyle>(Gdk::RGBA());
    m_switch->set_name("ExtensionRowSwitch");
    m_switch->add_css_class("mivo-ext-focusable");
    // Whatever state is asked, the panel flips the stored one and the row shows what it holds.
    m_switch->written.connect([this](bool) { toggleRequested.emit(); });
    row->append(*m_switch);
    setChild(row);

    m_enabledLook.changed.connect(sigc::mem_fun(*this, &ExtensionRow::refreshTint));
    trackHover(*this, [this](bool inside) { hoverChanged.emit(inside); });
    // The keyboard reaches the trash button too: it shows while a focus the keyboard brought is
    // anywhere in the row, whether the window is active or not. A press in the row hands the
    // focus to the pointer, and the trash then follows the pointer alone; a key pressed in the
    // row gives it back. Both are seen before the row's own controls take them.
    auto press = Gtk::GestureClick::create();
    press->set_button(0);
    press->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    press->signal_pressed().connect([this](int, double, double) {
        m_pointerFocus = true;
        refreshTrash();
    });
    add_controller(press);
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys->signal_key_pressed().connect(
        [this](guint, guint, Gdk::ModifierType) {
            m_pointerFocus = false;
            refreshTrash();
            return false;
        },
        false);
    add_controller(keys);
    signal_map().connect([this] {
        m_focusWatch.disconnect();
        m_focusVisibleWatch.disconnect();
        if (Gtk::Window* window = windowOf(*this)) {
            m_focusWatch = window->property_focus_widget().signal_changed().connect(
                sigc::mem_fun(*this, &ExtensionRow::refreshTrash));
            m_focusVisibleWatch = window->property_focus_visible().signal_changed().connect(
                sigc::mem_fun(*this, &ExtensionRow::refreshTrash));
        }
        refreshTrash();
    });
    signal_unmap().connect([this] {
        m_focusWatch.disconnect();
        m_focusVisibleWatch.disconnect();
    });
    update(extension);
    refreshTrash();
}

void ExtensionRow::update(const MivoExtension& extension) {
    m_id = extension.id;
    Gdk::RGBA accent = hexToColor(extension.accentHex);
    m_tile->show(extension.icon, accent, {atOpacity(accent, 0.15)});
    m_name->set_text(extension.name);
    m_version->set_text("v" + extension.version);
    m_tagline->set_text(extension.tagline);

    m_showsPin = m_style.pinsOnDemand && extension.runAt == MivoExtension::RunAt::onDemand;
    m_pin->set_visible(m_showsPin);
    m_switch->set_visible(!m_showsPin);
    bool pinned = extension.isPinned.value_or(false);
    m_pinSymbol->setSymbol(pinned ? "pin.fill" : "pin");
    m_pinSymbol->setColor(pinned ? accent : white(0.4));
    m_switch->setAccent(accent);
    m_switch->setOn(extension.isEnabled);

    m_accent = accent;
    refreshTint();
    m_enabledLook.animateTo(extension.isEnabled ? 1 : 0, m_style.enabledMotion);
}

void ExtensionRow::refreshTint() {
    double on = m_enabledLook.value();
    setFills({mix(white(m_style.restingFill), atOpacity(m_accent, 0.05), on)});
    setHairline(Hairline{0.5, Gradient::solid(mix(white(0.05), atOpacity(m_accent, 0.18), on))});
}

void ExtensionRow::setHovered(bool hovered) {
    // The panel tells every row on each hover change, so an unchanged flag ends here without
    // touching the button.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    refreshTrash();
}

ExtensionRow::~ExtensionRow() {
    m_focusWatch.disconnect();
    m_focusVisibleWatch.disconnect();
}

bool ExtensionRow::holdsFocus() const {
    const Gtk::Window* window = windowOf(*this);
    const Gtk::Widget* focus = window ? window->get_focus() : nullptr;
    return focus && focus->is_ancestor(const_cast<ExtensionRow&>(*this));
}

bool ExtensionRow::showsTrash() const {
    if (m_hovered)
        return true;
    // The window marks a focus the keyboard moved (its focus-visible state), and keeps marking it
    // after a click; the row knows a click's focus by the press it saw.
    const Gtk::Window* window = windowOf(*this);
    return !m_pointerFocus && window && window->get_focus_visible() && holdsFocus();
}

void ExtensionRow::refreshTrash() {
    // The focus has gone from the row: the next it takes is new.
    if (m_pointerFocus && !holdsFocus())
        m_pointerFocus = false;
    // Hidden, it keeps its place and stays in the focus chain, but the pointer cannot reach it.
    bool shown = showsTrash();
    m_trash->set_can_target(shown);
    if (shown == m_trashShown)
        return;
    m_trashShown = shown;
    if (shown)
        m_trashBin->enter();
    else
        m_trashBin->leave({});
}
