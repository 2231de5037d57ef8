#include "Views/Kit/SymbolIcons.h"

#include "support/Gtkmm.h"

#include <gdkmm/display.h>
#include <gtest/gtest.h>
#include <gtkmm/icontheme.h>

TEST(SymbolIcons, KnownSymbolsMapAndEveryOtherTextFallsBack) {
    EXPECT_EQ(SymbolIcons::iconName("gear"), "emblem-system-symbolic");
    EXPECT_EQ(SymbolIcons::iconName("xmark.circle.fill"), "window-close-symbolic");
    for (const char* text : {"", "no.such.symbol", "GEAR", "../../../etc/passwd", "/usr/share/icons/a.svg",
                             "gear ", "emblem-system-symbolic"})
        EXPECT_EQ(SymbolIcons::iconName(text), SymbolIcons::fallbackIcon) << text;
}

TEST(SymbolIcons, EveryMappedIconIsInTheIconTheme) {
    ensureGtkmm();
    auto theme = Gtk::IconTheme::get_for_display(Gdk::Display::get_default());
    theme->set_theme_name("Adwaita");
    EXPECT_TRUE(theme->has_icon(std::string(SymbolIcons::fallbackIcon)));
    for (const auto& [symbol, icon] : SymbolIcons::table())
        EXPECT_TRUE(theme->has_icon(std::string(icon))) << symbol << " → " << icon;
}
