/*
 * Fixes a vertical box at the panel's size and gives it one header row, whose title takes the
 * spare width and so pushes the close button to the far edge.
 */
#include "Views/Panels/ExtensionsPanelPlaceholder.h"

#include "Views/Kit/SymbolIcons.h"

#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

ExtensionsPanelPlaceholder::ExtensionsPanelPlaceholder(ExtensionManager&)
    : Gtk::Box(Gtk::Orientation::VERTICAL) {
    set_name("ExtensionLoaderView");
    set_size_request(panelWidth, panelHeight);
    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL);
    header->set_margin(16);
    auto* title = Gtk::make_managed<Gtk::Label>("Extensions");
    title->set_hexpand(true);
    title->set_halign(Gtk::Align::START);
    header->append(*title);
    auto* close = Gtk::make_managed<Gtk::Button>();
    close->set_name("ExtensionLoaderClose");
    close->add_css_class("mivo-borderless");
    close->set_child(*SymbolIcons::makeImage("xmark.circle.fill", 16));
    // The click only emits: the box neither hides nor removes itself, so it stays up until a
    // connected handler dismisses it.
    close->signal_clicked().connect([this] { closeRequested.emit(); });
    header->append(*close);
    append(*header);
}
