/*
 * Checks how symbol names are turned into icon names of the desktop's icon theme. The first test
 * pins the lookup rules for known and unknown text, the second holds the mapping table against the
 * Adwaita theme, and the third collects the symbols of two extension catalogues and of a list
 * written out here and looks each one up as a drawable icon. The last two start GTK before they
 * ask for a display, and set the theme name before they query it.
 */
#include "Views/Kit/SymbolIcons.h"

#include "Models/Extensions/MivoExtension.h"
#include "Models/Farm/FarmExtensionCatalogue.h"
#include "support/Gtkmm.h"

#include <gdkmm/display.h>
#include <gtest/gtest.h>
#include <gtkmm/iconpaintable.h>
#include <gtkmm/icontheme.h>

#include <string>
#include <vector>

TEST(SymbolIcons, KnownSymbolsMapAndEveryOtherTextFallsBack) {
    EXPECT_EQ(SymbolIcons::iconName("gear"), "emblem-system-symbolic");
    EXPECT_EQ(SymbolIcons::iconName("xmark.circle.fill"), "window-close-symbolic");
    // Each text misses for a reason of its own: empty, unknown, wrong case, a path, a trailing
    // space, and lastly an icon name, which is a value of the table and not a key. The match is
    // therefore exact, and a caller's text is not passed through as an icon name or path.
    for (const char* text : {"", "no.such.symbol", "GEAR", "../../../etc/passwd", "/usr/share/icons/a.svg",
                             "gear ", "emblem-system-symbolic"})
        EXPECT_EQ(SymbolIcons::iconName(text), SymbolIcons::fallbackIcon) << text;
}

TEST(SymbolIcons, EveryMappedIconIsInTheIconTheme) {
    // GTK has to be started first, since there is no default display until then.
    ensureGtkmm();
    auto theme = SymbolIcons::iconTheme(Gdk::Display::get_default());
    // Named outright so that the answers do not depend on the theme chosen on the machine that
    // runs the test.
    theme->set_theme_name("Adwaita");
    // Unknown symbols end up at the fallback, so it has to exist in the theme itself.
    EXPECT_TRUE(theme->has_icon(std::string(SymbolIcons::fallbackIcon)));
    // Walks the table itself, so a row added later is checked without a change here.
    for (const auto& [symbol, icon] : SymbolIcons::table()) {
        EXPECT_TRUE(theme->has_icon(std::string(icon))) << symbol << " → " << icon;
        // A row that maps to the fallback could not be told from a missing row, and the next test
        // would report its symbol as unmapped.
        EXPECT_NE(icon, SymbolIcons::fallbackIcon) << symbol;
    }
}

TEST(SymbolIcons, EverySymbolOfTheCataloguesAndTheViewsHasAnIcon) {
    std::vector<std::string> symbols;
    // The catalogues are read at run time, so a new entry whose icon has no mapping fails here by
    // itself. The symbols written out below have to be extended by hand when a view draws a new
    // one.
    for (const auto& record : MivoExtension::builtIns())
        symbols.push_back(record.icon);
    for (const auto& record : farmExtensionCatalogue())
        symbols.push_back(record.icon);
    // What the window's views draw: the tab strip, banners, command bar, sidebar and its sheets,
    // the panels and the phone farm.
    for (const char* symbol : {"antenna.radiowaves.left.and.right",
                               "arrow.clockwise",
                               "arrow.down.circle",
                               "arrow.down.doc.fill",
                               "arrow.right.circle",
                               "arrow.right.circle.fill",
                               "bag.fill",
                               "bolt.fill",
                               "briefcase.fill",
                               "checkmark",
                               "checkmark.circle.fill",
                               "chevron.left",
                               "chevron.right",
                               "circle",
                               "clock",
                               "cpu",
                               "doc.on.doc",
                               "doc.text.fill",
                               "ellipsis",
                               "exclamationmark.triangle.fill",
                               "externaldrive.badge.xmark",
                               "externaldrive.fill.badge.checkmark",
                               "eye",
                               "eye.slash",
                               "flame.fill",
                               "folder.badge.plus",
                               "folder.circle.fill",
                               "folder.fill",
                               "gamecontroller.fill",
                               "gear",
                               "globe",
                               "hand.raised.fill",
                               "house.fill",
                               "iphone",
                               "iphone.badge.play",
                               "key.fill",
                               "key.slash",
                               "leaf.fill",
                               "lightbulb.fill",
                               "link",
                               "lock.fill",
                               "lock.open.fill",
                               "magnifyingglass",
                               "moon.fill",
                               "moon.zzz.fill",
                               "music.note",
                               "pause.circle.fill",
                               "person.circle.fill",
                               "person.fill",
                               "pin.fill",
                               "play.circle.fill",
                               "plus",
                               "plus.circle.fill",
                               "puzzlepiece.extension",
                               "puzzlepiece.extension.fill",
                               "rectangle.on.rectangle",
                               "rectangle.on.rectangle.angled",
                               "shield.checkered",
                               "shield.fill",
                               "shield.lefthalf.filled",
                               "shield.slash",
                               "sidebar.left",
                               "slider.horizontal.3",
                               "square.and.arrow.down.fill",
                               "square.grid.2x2",
                               "star.fill",
                               "trash",
                               "wand.and.stars",
                               "xmark",
                               "xmark.circle",
                               "xmark.circle.fill",
                               "xmark.doc.fill"})
        symbols.emplace_back(symbol);

    ensureGtkmm();
    auto display = Gdk::Display::get_default();
    // The lookup below is given the display and not this theme object, so the name must be set on
    // the theme that belongs to the same display.
    SymbolIcons::iconTheme(display)->set_theme_name("Adwaita");
    for (const auto& symbol : symbols) {
        std::string icon = SymbolIcons::iconName(symbol);
        // An expectation rather than an assertion, so one run names all unmapped symbols instead
        // of stopping at the first.
        EXPECT_NE(icon, SymbolIcons::fallbackIcon) << symbol;
        // Looked up as the views draw it, at the tab strip's size: the icon itself, not a stand-in.
        auto drawn = SymbolIcons::lookupIcon(display, symbol, 10, 1);
        // Stops the test on null, because the next line dereferences the result.
        ASSERT_TRUE(drawn) << symbol;
        // GTK answers a name it cannot find with a missing-image picture and not with null, so a
        // non-null result proves little. Comparing the names is what shows that the mapped icon
        // was found.
        EXPECT_EQ(std::string(drawn->get_icon_name()), icon) << symbol;
    }
}
