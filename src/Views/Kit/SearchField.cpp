/*
 * Builds the whole row at construction: a symbol, then an entry that expands into the remaining
 * width. GTK owns both children, so `m_entry` is a plain pointer, valid as long as the box keeps
 * its child.
 */
#include "Views/Kit/SearchField.h"

#include "Views/Kit/SymbolView.h"

SearchField::SearchField(const Look& look) : Gtk::Box(Gtk::Orientation::HORIZONTAL, 8) {
    add_css_class(look.styleClass);
    set_margin_start(look.marginX);
    set_margin_end(look.marginX);
    set_margin_top(look.marginTop);
    set_margin_bottom(look.marginBottom);
    append(*Gtk::make_managed<SymbolView>("magnifyingglass", 12, look.markColour));
    m_entry = Gtk::make_managed<Gtk::Entry>();
    m_entry->set_name(look.name);
    m_entry->add_css_class("mivo-plain-field");
    m_entry->set_placeholder_text(look.placeholder);
    m_entry->set_hexpand(true);
    append(*m_entry);
}
