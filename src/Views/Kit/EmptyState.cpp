/*
 * Builds a centred column that starts with the symbol and grows downwards as lines are added.
 */
#include "Views/Kit/EmptyState.h"

#include "Views/Kit/SymbolView.h"

EmptyState::EmptyState(const Look& look) : Gtk::Box(Gtk::Orientation::VERTICAL, look.spacing) {
    set_name(look.name);
    // Claims the spare height; the centring below needs it to have room.
    set_vexpand(true);
    set_valign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>(look.symbol, look.size, look.colour);
    m_symbol->set_halign(Gtk::Align::CENTER);
    append(*m_symbol);
}

Gtk::Label& EmptyState::addLine(const char* text, const char* styleClass) {
    auto* line = Gtk::make_managed<Gtk::Label>(text);
    line->add_css_class(styleClass);
    append(*line);
    return *line;
}
