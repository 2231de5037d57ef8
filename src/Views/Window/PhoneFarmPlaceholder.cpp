/*
 * Stacks a close button over a title that fills the remaining height. A click only emits
 * closeRequested: whoever shows the widget has to connect to it and take the widget down.
 */
#include "Views/Window/PhoneFarmPlaceholder.h"

#include "Views/Kit/SymbolIcons.h"

#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

PhoneFarmPlaceholder::PhoneFarmPlaceholder() : Gtk::Box(Gtk::Orientation::VERTICAL, 12) {
    set_name("PhoneFarmView");
    add_css_class("mivo-cover");
    set_hexpand(true);
    set_vexpand(true);
    auto* close = Gtk::make_managed<Gtk::Button>();
    close->set_child(*SymbolIcons::makeImage("xmark.circle.fill", 20));
    close->add_css_class("mivo-borderless");
    close->set_halign(Gtk::Align::END);
    close->set_margin_top(12);
    close->set_margin_end(12);
    close->signal_clicked().connect([this] { closeRequested.emit(); });
    append(*close);
    auto* label = Gtk::make_managed<Gtk::Label>("Phone Farm");
    label->add_css_class("mivo-text2");
    // The label takes the height left below the button, which centres its text there.
    label->set_vexpand(true);
    append(*label);
}
