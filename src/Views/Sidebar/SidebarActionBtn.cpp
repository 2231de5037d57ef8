/*
 * Draws a button from two independent animated amounts, how hovered and how active it is, and lays
 * it out with or without its caption. The setters store a value and call refresh(), which settles
 * the layout and ends in restyle(). Each animation step calls restyle() directly, so colours move
 * without the layout being set again.
 */
#include "Views/Sidebar/SidebarActionBtn.h"

#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Sidebar/StatusDot.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/Sidebar/TextColor.h"

#include <gtkmm/box.h>

#include <algorithm>

SidebarActionBtn::SidebarActionBtn(const std::string& icon, const std::string& label,
                                   const Gdk::RGBA& activeColor)
    : m_labelText(label), m_activeColor(activeColor) {
    set_name("SidebarActionBtn");
    add_css_class("mivo-borderless");
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(8));
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    row->set_margin_top(7);
    row->set_margin_bottom(7);
    m_symbol = Gtk::make_managed<SymbolView>(icon, symbolPixels(10), white(0.4));
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_caption = Gtk::make_managed<Gtk::Label>();
    m_caption->add_css_class("mivo-action-caption");
    m_caption->set_ellipsize(Pango::EllipsizeMode::END);
    m_caption->set_xalign(0);
    auto* spacer = Gtk::make_managed<Gtk::Box>();
    // Takes the free width between the caption and the dot, which keeps the dot at the trailing
    // end.
    spacer->set_hexpand(true);
    m_spacer = spacer;
    m_dot = Gtk::make_managed<StatusDot>(5, 3);
    row->append(*m_symbol);
    row->append(*m_caption);
    row->append(*m_spacer);
    row->append(*m_dot);
    m_face->setChild(row);
    set_child(*m_face);
    trackHover(*this, [this](bool inside) {
        m_hovered = inside;
        m_hover.animateTo(inside ? 1 : 0, hoverMotion);
    });
    for (auto* look : {&m_hover, &m_activeness})
        look->changed.connect(sigc::mem_fun(*this, &SidebarActionBtn::restyle));
    // Comes last because it reads the face, its child row and the other widgets made above.
    refresh();
}

// Defined here because the header only declares StatusDot; turning it into a Gtk::Widget needs the
// full type.
const Gtk::Widget& SidebarActionBtn::dot() const {
    return *m_dot;
}

void SidebarActionBtn::setIcon(const std::string& icon) {
    m_symbol->setSymbol(icon);
}

void SidebarActionBtn::setLabel(const std::string& label) {
    if (label == m_labelText)
        return;
    m_labelText = label;
    refresh();
}

void SidebarActionBtn::setShowsLabel(bool shows) {
    if (shows == m_showsLabel)
        return;
    m_showsLabel = shows;
    refresh();
}

// The flag changes at once while the look follows: the amount runs to its new end from wherever it
// stands, so a quick toggle does not restart the fade.
void SidebarActionBtn::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    m_activeness.animateTo(active ? 1 : 0, activeMotion);
    refresh();
}

// An empty label counts as no label, so such a button takes the narrow, centred layout even while
// setShowsLabel(true) holds.
void SidebarActionBtn::refresh() {
    bool labelled = labelShown();
    m_caption->set_text(m_labelText);
    m_caption->set_visible(labelled);
    m_spacer->set_visible(labelled);
    auto* row = m_face->child();
    row->set_margin_start(labelled ? 12 : 10);
    row->set_margin_end(labelled ? 12 : 10);
    set_hexpand(labelled);
    set_halign(labelled ? Gtk::Align::FILL : Gtk::Align::CENTER);
    row->set_halign(labelled ? Gtk::Align::FILL : Gtk::Align::CENTER);
    // With the caption visible, the tooltip and the explicit accessible name of the symbol-only
    // look are taken back. Without it, the name is set again on each refresh, so it follows
    // setLabel().
    if (labelled) {
        set_has_tooltip(false);
        gtk_accessible_reset_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL);
    } else {
        setAccessibleName(*this, m_labelText);
    }

    // Needed even when no amount moved, since the dot's visibility also depends on whether the
    // label shows.
    restyle();
}

// Derives every colour from the two current amounts, so it can run at any step and in any order.
// Hovered but inactive, the face is white at 0.025 + 0.015 = 0.04; at full activeness the accent
// at 0.1 replaces it.
void SidebarActionBtn::restyle() {
    double active = m_activeness.value(), hover = m_hover.value();
    Gdk::RGBA ink = mix(white(0.4), m_activeColor, active);
    m_symbol->setColor(ink);
    setTextColor(*m_caption, ink);
    m_dot->setColor(atOpacity(m_activeColor, 0.8));
    m_dot->setGlow(atOpacity(m_activeColor, 0.6));
    // The dot comes and goes with the active look, and never shows without the label.
    m_dot->set_visible(labelShown() && active > 0);
    // Visibility follows the amount rather than the flag, so after setActive(false) the dot fades
    // out and is hidden once the amount reaches 0.
    m_dot->set_opacity(std::clamp(active, 0.0, 1.0));
    // Active, the face keeps its colour whether hovered or not.
    m_face->setFills({mix(white(0.025 + 0.015 * hover), atOpacity(m_activeColor, 0.1), active)});
    m_face->setHairline(
        Hairline{0.5, Gradient::solid(mix(white(0.05), atOpacity(m_activeColor, 0.22), active))});
}
