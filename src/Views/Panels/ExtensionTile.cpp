/*
 * Builds a fixed 38 by 38 tile with one centred symbol in a placeholder colour. The fills and the
 * accent arrive through show, which can be called again to restyle the same symbol widget.
 */
#include "Views/Panels/ExtensionTile.h"

#include "Views/Kit/Squircle.h"
#include "Views/Kit/SymbolView.h"

ExtensionTile::ExtensionTile(const std::string& icon) {
    setShape(Squircle(9));
    set_size_request(38, 38);
    set_valign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>(icon, 15, Gdk::RGBA());
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    setChild(m_symbol);
}

void ExtensionTile::show(const std::string& icon, const Gdk::RGBA& accent, std::vector<Paint> fills) {
    setFills(std::move(fills));
    m_symbol->setSymbol(icon);
    m_symbol->setColor(accent);
}
