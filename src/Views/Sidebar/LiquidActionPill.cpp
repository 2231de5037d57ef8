/*
 * Draws a symbol over a caption on a face whose look is a blend between a resting and a hovered
 * state. The pointer sets the target of one animated value, each change of that value runs
 * refresh(), and refresh() works out all colours from it and the current accent. A new accent in
 * mid-fade therefore keeps the fade where it is.
 */
#include "Views/Sidebar/LiquidActionPill.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Sidebar/SymbolSize.h"

#include <gtkmm/box.h>

LiquidActionPill::LiquidActionPill(const std::string& icon, const std::string& label, const Gdk::RGBA& color)
    : m_color(color) {
    set_name("LiquidActionPill");
    add_css_class("mivo-borderless");
    set_hexpand(true);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(8));
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 3);
    column->set_margin_top(8);
    column->set_margin_bottom(8);
    column->set_halign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>(icon, symbolPixels(10), color);
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_label = Gtk::make_managed<Gtk::Label>();
    m_label->set_text(label);
    m_label->add_css_class("mivo-pill-caption");
    m_label->set_ellipsize(Pango::EllipsizeMode::END);
    column->append(*m_symbol);
    column->append(*m_label);
    m_face->setChild(column);
    set_child(*m_face);
    trackHover(*this, [this](bool inside) {
        // The flag flips at once while the animated value follows, so hovered() can be true with
        // the face still close to its resting look.
        m_hovered = inside;
        m_hover.animateTo(inside ? 1 : 0, hoverMotion);
    });
    m_hover.changed.connect(sigc::mem_fun(*this, &LiquidActionPill::refresh));
    refresh();
}

void LiquidActionPill::setColor(const Gdk::RGBA& color) {
    if (color == m_color)
        return;
    m_color = color;
    refresh();
}

void LiquidActionPill::refresh() {
    double hover = m_hover.value();
    // The resting fill is weighted by 1 - hover and the two hovered ones by hover: at 0.25 they
    // count 0.75 and 0.25. The material comes after the accent in the list.
    m_symbol->setColor(m_color);
    // Hovered, a thin material over the colour: the colour shows through faintly.
    m_face->setFills({faded(white(0.03), 1 - hover), faded(atOpacity(m_color, 0.1), hover),
                      faded(atOpacity(materialTint(Material::thin), 0.5), hover)});
    m_face->setHairline(Hairline{
        0.5, Gradient::mix(Gradient::diagonal({white(0.06), white(0)}),
                           Gradient::diagonal({white(0.35), atOpacity(m_color, 0.15), white(0)}), hover)});
}
