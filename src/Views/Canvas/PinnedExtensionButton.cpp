/*
 * Wraps one coloured symbol face in either a menu button with a popover or a plain button, chosen
 * once at construction. A plain click is passed on through a signal. A popover asks for its
 * content whenever it shows, drops it when it closes, and reports both turns, so the owner can
 * keep track of which popup is open.
 */
#include "Views/Canvas/PinnedExtensionButton.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

PinnedExtensionButton::PinnedExtensionButton(const MivoExtension& extension)
    : m_id(extension.id), m_hasPopup(extension.popupHTML.has_value()) {
    set_name("PinnedExtensionButton");
    set_valign(Gtk::Align::CENTER);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(5));
    m_face->set_size_request(buttonSize, buttonSize);
    m_symbol = Gtk::make_managed<SymbolView>(extension.icon, 10, hexToColor(extension.accentHex));
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_face->setChild(m_symbol);

    // Just one of m_menu and m_button is set here; the other stays null, and button() picks by
    // that.
    if (m_hasPopup) {
        m_menu = Gtk::make_managed<Gtk::MenuButton>();
        m_menu->add_css_class("mivo-borderless");
        m_menu->set_has_frame(false);
        m_menu->set_child(*m_face);
        m_popover = Gtk::make_managed<Gtk::Popover>();
        m_popover->set_name("ExtensionPopover");
        m_popover->signal_show().connect(sigc::mem_fun(*this, &PinnedExtensionButton::opened));
        m_popover->signal_closed().connect(sigc::mem_fun(*this, &PinnedExtensionButton::closed));
        m_menu->set_popover(*m_popover);
        append(*m_menu);
    } else {
        m_button = Gtk::make_managed<Gtk::Button>();
        m_button->add_css_class("mivo-borderless");
        m_button->set_child(*m_face);
        m_button->signal_clicked().connect([this] { clicked.emit(); });
        append(*m_button);
    }
    // This comes last because it needs the symbol, the face and whichever button was made; it also
    // gives the face its first fill and the button its tooltip.
    update(extension);
}

void PinnedExtensionButton::update(const MivoExtension& extension) {
    Gdk::RGBA accent = hexToColor(extension.accentHex);
    m_symbol->setSymbol(extension.icon);
    m_symbol->setColor(accent);
    m_face->setFills({atOpacity(accent, 0.12)});
    // Outside text: a plain tooltip.
    button().set_tooltip_text(extension.name);
}

// A plain button ignores this. The early return for an unchanged state lets the row call it on a
// popover that has just reported the same change.
void PinnedExtensionButton::setPopupShown(bool shown) {
    if (!m_menu || popupShown() == shown)
        return;
    if (shown)
        m_menu->popup();
    else
        m_menu->popdown();
}

bool PinnedExtensionButton::popupShown() const {
    return m_popover && m_popover->get_visible();
}

// The content is in place before the signal goes out; without a maker, or when it returns null, no
// child is set but the opening is still reported.
void PinnedExtensionButton::opened() {
    if (m_makeContent)
        if (Gtk::Widget* content = m_makeContent())
            m_popover->set_child(*content);
    popupToggled.emit(true);
}

void PinnedExtensionButton::closed() {
    // The popup page goes with its popover.
    m_popover->unset_child();
    popupToggled.emit(false);
}
