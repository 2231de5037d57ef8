#include "Views/Kit/ToolbarButton.h"

#include "Views/Kit/Hover.h"

ToolbarButton::ToolbarButton(const std::string& icon, bool enabled, std::optional<Gdk::RGBA> color)
    : m_color(color) {
    set_name("ToolbarButton");
    add_css_class("mivo-borderless");
    set_valign(Gtk::Align::CENTER);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(5));
    m_face->set_size_request(kSize, kSize);
    m_symbol = Gtk::make_managed<SymbolView>(icon, 11, Gdk::RGBA(1, 1, 1, 0.35));
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_face->setChild(m_symbol);
    set_child(*m_face);

    trackHover(*this, [this](bool inside) {
        m_hovered = inside;
        refresh();
    });
    set_sensitive(enabled);
    refresh();
}

void ToolbarButton::setIcon(const std::string& icon) {
    m_symbol->setSymbol(icon);
}

void ToolbarButton::setEnabled(bool enabled) {
    set_sensitive(enabled);
    refresh();
}

void ToolbarButton::setColor(std::optional<Gdk::RGBA> color) {
    m_color = color;
    refresh();
}

void ToolbarButton::refresh() {
    bool enabled = get_sensitive();
    m_symbol->setColor(!enabled ? Gdk::RGBA(1, 1, 1, 0.1) : m_color.value_or(Gdk::RGBA(1, 1, 1, 0.35)));
    if (enabled && m_hovered)
        m_face->setFills({Gdk::RGBA(1, 1, 1, 0.04)});
    else
        m_face->setFills({});
}
