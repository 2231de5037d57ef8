/*
 * Paints an icon button from two pieces of state, its colour and whether the pointer is inside.
 * setColor() and the hover handler each store one of them and call refresh(), which works out the
 * symbol, fill and edge from both.
 */
#include "Views/Sidebar/CompactAction.h"

#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Sidebar/SymbolSize.h"

CompactAction::CompactAction(const std::string& icon, const std::string& name, const Gdk::RGBA& color)
    : m_color(color) {
    set_name("CompactAction");
    add_css_class("mivo-borderless");
    set_halign(Gtk::Align::CENTER);
    setAccessibleName(*this, name);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(7));
    m_face->set_size_request(faceWidth, faceHeight);
    m_symbol = Gtk::make_managed<SymbolView>(icon, symbolPixels(11), color);
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_face->setChild(m_symbol);
    set_child(*m_face);
    trackHover(*this, [this](bool inside) {
        m_hovered = inside;
        refresh();
    });
    // Gives the tile its first fill and edge, which the lines above leave unset.
    refresh();
}

void CompactAction::setColor(const Gdk::RGBA& color) {
    // Setting the same colour again costs no repaint.
    if (color == m_color)
        return;
    m_color = color;
    refresh();
}

void CompactAction::refresh() {
    m_symbol->setColor(m_color);
    m_face->setFills({m_hovered ? atOpacity(m_color, 0.09) : white(0.025)});
    Gdk::RGBA edge = m_hovered ? atOpacity(m_color, 0.18) : white(0.04);
    m_face->setHairline(Hairline{0.5, Gradient::solid(edge)});
}
