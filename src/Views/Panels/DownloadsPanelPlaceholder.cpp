/*
 * Builds a box with a single title, asking for the panel's size and aligned to the end and bottom
 * of its space; the manager is ignored.
 */
#include "Views/Panels/DownloadsPanelPlaceholder.h"

#include <gtkmm/label.h>

DownloadsPanelPlaceholder::DownloadsPanelPlaceholder(DownloadManager&)
    : Gtk::Box(Gtk::Orientation::VERTICAL) {
    set_name("DownloadsView");
    add_css_class("mivo-downloads-panel");
    set_size_request(panelWidth, panelHeight);
    set_halign(Gtk::Align::END);
    set_valign(Gtk::Align::END);
    auto* title = Gtk::make_managed<Gtk::Label>("Downloads");
    title->set_halign(Gtk::Align::START);
    title->set_margin(12);
    append(*title);
}
