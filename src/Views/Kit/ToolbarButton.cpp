#include "Views/Kit/ToolbarButton.h"

#include <gtkmm/eventcontrollermotion.h>

ToolbarButton::ToolbarButton(const std::string& icon, bool enabled, std::optional<Gdk::RGBA> color)
    : m_color(color) {
    set_name("ToolbarButton");
    add_css_class("mivo-borderless");
    set_valign(Gtk::Align::CENTER);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(5));
    m_face->set_size_request(buttonSize, buttonSize);
    m_symbol = Gtk::make_managed<SymbolView>(icon, 11, Gdk::RGBA(1, 1, 1, 0.35));
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_face->setChild(m_symbol);
    set_child(*m_face);

    auto motion = Gtk::EventControllerMotion::create();
    motion->signal_enter().connect([this](double, double) { setHovered(true); });
    // After the button was disabled, the toolkit may take the pointer to be on it still and
    // send no enter: a move over it shows the hover all the same.
    motion->signal_motion().connect([this](double, double) { setHovered(true); });
    motion->signal_leave().connect([this] { setHovered(false); });
    add_controller(motion);
    set_sensitive(enabled);
    refresh();
}

void ToolbarButton::setIcon(const std::string& icon) {
    m_symbol->setSymbol(icon);
}

void ToolbarButton::setEnabled(bool enabled) {
    if (enabled == get_sensitive())
        return;
    set_sensitive(enabled);
    // A disabled button is sent no crossings, so the pointer may leave it unseen. Its hover
    // starts afresh: the next move over it shows it again.
    m_hovered = false;
    refresh();
}

void ToolbarButton::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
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
