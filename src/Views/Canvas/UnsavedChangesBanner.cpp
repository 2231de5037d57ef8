#include "Views/Canvas/UnsavedChangesBanner.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"

UnsavedChangesBanner::UnsavedChangesBanner() {
    set_name("UnsavedChangesBanner");
    Gtk::Box& items = row();
    auto* icon =
        Gtk::make_managed<SymbolView>("exclamationmark.triangle.fill", 12, atOpacity(Palette::mivoRed, 0.8));
    icon->set_valign(Gtk::Align::CENTER);
    items.append(*icon);
    auto* text = pageText("Changes could not be saved: the disk may be full.", "mivo-banner-strong");
    text->set_name("UnsavedChangesBannerText");
    text->set_hexpand(true);
    items.append(*text);
}
