/*
 * Pins the palette's values and their use in CSS. One test compares the constants, and the list
 * that holds them, with a table of expected names and channels. The other builds the application
 * stylesheet, parses it on a separate provider, then installs it for the display and reads colours
 * back from a mapped label.
 */
#include "Views/Kit/Palette.h"
#include "Views/Kit/Stylesheet.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

TEST(Palette, HoldsTheTwelveColours) {
    struct Row {
        PaletteColor colour;
        std::string_view name;
        double red, green, blue, alpha;
    };
    const Row rows[] = {
        {Palette::mivoSurface, "mivoSurface", 0.07, 0.07, 0.11, 1},
        {Palette::mivoCard, "mivoCard", 0.10, 0.10, 0.14, 1},
        {Palette::mivoPurple, "mivoPurple", 0.48, 0.36, 0.98, 1},
        {Palette::mivoBlue, "mivoBlue", 0.30, 0.55, 0.95, 1},
        {Palette::mivoCyan, "mivoCyan", 0.13, 0.72, 0.81, 1},
        {Palette::mivoGreen, "mivoGreen", 0.20, 0.83, 0.42, 1},
        {Palette::mivoOrange, "mivoOrange", 0.96, 0.60, 0.16, 1},
        {Palette::mivoRed, "mivoRed", 0.96, 0.25, 0.25, 1},
        {Palette::mivoText, "mivoText", 1, 1, 1, 0.92},
        {Palette::mivoText2, "mivoText2", 1, 1, 1, 0.5},
        {Palette::mivoText3, "mivoText3", 1, 1, 1, 0.22},
        {Palette::mivoBorder, "mivoBorder", 1, 1, 1, 0.05},
    };
    // Stops here on a mismatch, since the loop uses one index for both the table and Palette::all.
    // The table's order must therefore follow that list.
    ASSERT_EQ(std::size(rows), Palette::all.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(Palette::all[i].name, row.name);
        EXPECT_EQ(row.colour.name, row.name);
        EXPECT_DOUBLE_EQ(row.colour.red, row.red) << row.name;
        EXPECT_DOUBLE_EQ(row.colour.green, row.green) << row.name;
        EXPECT_DOUBLE_EQ(row.colour.blue, row.blue) << row.name;
        EXPECT_DOUBLE_EQ(row.colour.alpha, row.alpha) << row.name;
    }
}

TEST(Palette, StylesheetParsesAndStylesWidgetsWithThePalette) {
    ensureGtkmm();
    std::string css = applicationStylesheet();
    // The space after the name keeps mivoText from being found in the definition of mivoText2.
    for (const auto& colour : Palette::all)
        EXPECT_NE(css.find("@define-color " + std::string(colour.name) + " "), std::string::npos)
            << colour.name;

    // The same text the application installs, checked for parse errors on its own provider.
    int errors = 0;
    auto provider = Gtk::CssProvider::create();
    // Connected before the load, because parsing errors are signalled while the text is being
    // parsed.
    provider->signal_parsing_error().connect(
        [&](const Glib::RefPtr<const Gtk::CssSection>&, const Glib::Error& error) {
            ++errors;
            ADD_FAILURE() << error.what();
        });
    provider->load_from_data(css);
    EXPECT_EQ(errors, 0);

    Gtk::Window window;
    installApplicationStylesheet(window.get_display());
    installApplicationStylesheet(window.get_display()); // a second call adds nothing
    Gtk::Label label("text");
    label.add_css_class("mivo-text2");
    window.set_child(label);
    window.present();
    ASSERT_TRUE(runUntil([&] { return label.get_mapped(); }));
    Gdk::RGBA colour = label.get_style_context()->get_color();
    // Gdk::RGBA holds floats, so the palette's doubles are compared with a tolerance.
    EXPECT_NEAR(colour.get_red(), 1, 1e-3);
    EXPECT_NEAR(colour.get_alpha(), Palette::mivoText2.alpha, 1e-3);

    // Removed first so that only one of the two classes sets the colour. The alpha then has to go
    // from 0.5 to 0.22, a step far wider than the tolerance.
    label.remove_css_class("mivo-text2");
    label.add_css_class("mivo-text3");
    drainMainLoop();
    EXPECT_NEAR(label.get_style_context()->get_color().get_alpha(), Palette::mivoText3.alpha, 1e-3);
}
