/*
 * Builds a window that cannot be resized, holding a notebook with three titled tabs whose pages
 * are empty labels.
 */
#include "Views/Window/SettingsPlaceholder.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

SettingsPlaceholder::SettingsPlaceholder() {
    set_name("SettingsView");
    set_title(windowTitle);
    set_resizable(false);
    set_default_size(450, 350);
    add_css_class("mivo");
    auto* tabs = Gtk::make_managed<Gtk::Notebook>();
    for (const char* title : {"General", "Privacy & Security", "Advanced"})
        tabs->append_page(*Gtk::make_managed<Gtk::Label>(), title);
    set_child(*tabs);
}
