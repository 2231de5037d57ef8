/*
 * Builds a fixed red warning symbol and message into the base banner's row; the text expands, so
 * it takes the row's spare width.
 */
#include "Views/Canvas/UnsavedChangesBanner.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"

UnsavedChangesBanner::UnsavedChangesBanner() {
    set_name("UnsavedChangesBanner");
    Gtk::Box& items = row();
    appendSymbol("exclamationmark.triangle.fill", atOpacity(Palette::mivoRed, 0.8));
    auto* text = pageText("Changes could not be saved: the disk may be full.", "mivo-banner-strong");
    text->set_name("UnsavedChangesBannerText");
    text->set_hexpand(true);
    items.append(*text);
}
