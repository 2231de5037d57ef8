/*
 * Stacks an icon, a name and a button in a vertically centred column, built once in the
 * constructor.
 */
#include "Views/Panels/AboutPlaceholder.h"

#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

AboutPlaceholder::AboutPlaceholder() : Gtk::Box(Gtk::Orientation::VERTICAL, 10) {
    set_name("AboutView");
    set_valign(Gtk::Align::CENTER);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("org.mivo.browser");
    icon->set_pixel_size(64);
    auto* name = Gtk::make_managed<Gtk::Label>("Mivo Browser");
    name->add_css_class("mivo-empty-title");
    auto* close = Gtk::make_managed<Gtk::Button>("CLOSE");
    close->set_halign(Gtk::Align::CENTER);
    // The click is only passed on; whoever connects to closeRequested does the closing.
    close->signal_clicked().connect([this] { closeRequested.emit(); });
    append(*icon);
    append(*name);
    append(*close);
}
