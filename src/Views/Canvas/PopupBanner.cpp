/*
 * Fills the banner's row once, in the constructor: a symbol, the requesting page's host with a
 * fixed phrase after it, then Block and Allow. The two buttons do no more than emit blocked and
 * allowed, so the banner stays as it was built until its owner acts on one of them.
 */
#include "Views/Canvas/PopupBanner.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"

PopupBanner::PopupBanner(const PopupRequest& popup) {
    set_name("PopupBanner");
    Gtk::Box& items = row();
    appendSymbol("rectangle.on.rectangle.angled", atOpacity(Palette::mivoCyan, 0.6));

    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 3);
    // The line takes the row's spare width, which pushes the two buttons to the far end.
    line->set_hexpand(true);
    line->set_valign(Gtk::Align::CENTER);
    auto* host = pageText(popup.host, "mivo-banner-strong");
    host->set_name("PopupBannerHost");
    line->append(*host);
    auto* wants = Gtk::make_managed<Gtk::Label>("wants a popup");
    wants->add_css_class("mivo-banner-faint");
    wants->set_xalign(0);
    line->append(*wants);
    items.append(*line);

    auto* block = secondaryButton("Block");
    block->set_name("PopupBannerBlock");
    block->signal_clicked().connect([this] { blocked.emit(); });
    items.append(*block);

    auto* title = Gtk::make_managed<Gtk::Label>("Allow");
    title->add_css_class("mivo-banner-primary");
    auto* allow = primaryButton(
        *title,
        Gradient{{{0, atOpacity(Palette::mivoCyan, 0.7)}, {1, Palette::mivoBlue.rgba()}}, {0, 0.5}, {1, 0.5}},
        12);
    allow->set_name("PopupBannerAllow");
    allow->signal_clicked().connect([this] { allowed.emit(); });
    items.append(*allow);
}
