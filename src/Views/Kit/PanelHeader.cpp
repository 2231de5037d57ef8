/*
 * Builds a panel's header from plain descriptions of its look. The constructor lays down the mark
 * and the column of titles, and whatever add, addButton and addCloseButton bring is appended after
 * them, so the order of calls is the order on screen. The widgets are managed, which leaves their
 * lifetime to the parent they are put in. A press on the close button is only passed on through
 * closeRequested; closing is up to whoever listens.
 */
#include "Views/Kit/PanelHeader.h"

#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

namespace {
Gtk::Label* label(const PanelHeader::Line& line) {
    auto* made = Gtk::make_managed<Gtk::Label>(line.text);
    if (line.name)
        made->set_name(line.name);
    if (line.styleClass)
        made->add_css_class(line.styleClass);
    made->set_xalign(0);
    return made;
}
} // namespace

// The tile comes back managed but without a parent, ready to be given to the constructor as its
// mark.
Gtk::Widget* PanelHeader::makeMark(const MarkLook& look) {
    auto* tile = Gtk::make_managed<Surface>();
    tile->setShape(Squircle(look.corner));
    tile->setFills({Gradient::diagonal({look.from, look.to})});
    tile->setShadows({look.glow});
    tile->set_size_request(32, 32);
    auto* symbol = Gtk::make_managed<SymbolView>(look.symbol, 14, Gdk::RGBA(1, 1, 1, 1));
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_valign(Gtk::Align::CENTER);
    tile->setChild(symbol);
    return tile;
}

PanelHeader::PanelHeader(const Look& look, Gtk::Widget* mark)
    : Gtk::Box(Gtk::Orientation::HORIZONTAL, look.spacing) {
    if (look.name)
        set_name(look.name);
    if (look.styleClass)
        add_css_class(look.styleClass);
    set_margin_start(look.marginX);
    set_margin_end(look.marginX);
    set_margin_top(look.marginY);
    set_margin_bottom(look.marginY);
    if (mark) {
        mark->set_valign(Gtk::Align::CENTER);
        append(*mark);
    }
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, look.lineSpacing);
    // The titles take up all spare width, which pushes the parts added later to the far end of the
    // header.
    titles->set_hexpand(true);
    titles->set_valign(Gtk::Align::CENTER);
    // The title gets a box of its own so that a badge can stand right after it without moving the
    // subtitle below.
    m_titleLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    m_title = label(look.title);
    m_titleLine->append(*m_title);
    titles->append(*m_titleLine);
    // Without a subtitle m_subtitle stays null, so callers of subtitle() have to check it.
    if (look.subtitle) {
        m_subtitle = label(*look.subtitle);
        titles->append(*m_subtitle);
    }
    append(*titles);
}

void PanelHeader::add(Gtk::Widget& part) {
    append(part);
}

// The name and symbol are used unchecked and must be given, while the class and tooltip may be
// null. The returned reference is good for as long as the button lives in the header.
Gtk::Button& PanelHeader::addButton(const ButtonLook& look) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(look.name);
    button->add_css_class("mivo-borderless");
    if (look.styleClass)
        button->add_css_class(look.styleClass);
    if (look.tooltip)
        button->set_tooltip_text(look.tooltip);
    if (look.frame > 0)
        button->set_size_request(look.frame, look.frame);
    button->set_valign(Gtk::Align::CENTER);
    button->set_child(*Gtk::make_managed<SymbolView>(look.symbol, look.size, look.colour));
    append(*button);
    return *button;
}

Gtk::Button& PanelHeader::addCloseButton(const ButtonLook& look) {
    Gtk::Button& close = addButton(look);
    close.signal_clicked().connect([this] { closeRequested.emit(); });
    return close;
}
