/*
 * Fills the panel with a notebook whose pages each hold a blank label, since a page needs some
 * child widget.
 */
#include "Views/Panels/SettingsPlaceholder.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

SettingsPlaceholder::SettingsPlaceholder() {
    set_name("SettingsView");
    auto* tabs = Gtk::make_managed<Gtk::Notebook>();
    tabs->set_hexpand(true);
    tabs->set_vexpand(true);
    for (const char* title : {"General", "Privacy & Security", "Advanced"})
        tabs->append_page(*Gtk::make_managed<Gtk::Label>(), title);
    append(*tabs);
}
