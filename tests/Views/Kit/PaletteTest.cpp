#include "Views/Kit/Palette.h"
#include "Views/Kit/Stylesheet.h"

#include "Platform/Resources.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
// Every colour the stylesheet names: the palette and the standard colours.
std::vector<PaletteColor> namedColours() {
    std::vector<PaletteColor> colours(Palette::all.begin(), Palette::all.end());
    colours.insert(colours.end(), Palette::systemColours.begin(), Palette::systemColours.end());
    return colours;
}
} // namespace

// The views draw a colour through its constant and the stylesheet paints with it by its @name:
// under the stylesheet the application installs, a widget styled with the name shows the
// constant's colour, to the stylesheet's precision.
TEST(Palette, EachColourIsTheOneTheStylesheetNamesItBy) {
    ensureGtkmm();
    const auto colours = namedColours();
    std::set<std::string_view> names;
    std::string probes;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_TRUE(names.insert(colours[i].name).second) << colours[i].name << " named twice";
        probes +=
            ".palette-probe-" + std::to_string(i) + " { color: @" + std::string(colours[i].name) + "; }\n";
    }

    Gtk::Window window;
    installApplicationStylesheet(window.get_display());
    auto provider = Gtk::CssProvider::create();
    provider->load_from_data(probes);
    Gtk::StyleContext::add_provider_for_display(window.get_display(), provider,
                                                GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    Gtk::Box box(Gtk::Orientation::VERTICAL);
    std::vector<std::unique_ptr<Gtk::Label>> labels;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        labels.push_back(std::make_unique<Gtk::Label>("text"));
        labels.back()->add_css_class("palette-probe-" + std::to_string(i));
        box.append(*labels.back());
    }
    window.set_child(box);
    window.present();
    ASSERT_TRUE(runUntil([&] { return labels.back()->get_mapped(); }));

    for (std::size_t i = 0; i < colours.size(); ++i) {
        const PaletteColor& colour = colours[i];
        Gdk::RGBA shown = labels[i]->get_style_context()->get_color();
        // Channels go to the stylesheet as whole steps of 255, the opacity with three decimals; the
        // toolkit holds them as floats.
        const double step = 0.5 / 255 + 1e-6, decimal = 0.0005 + 1e-6;
        EXPECT_NEAR(shown.get_red(), colour.red, step) << colour.name;
        EXPECT_NEAR(shown.get_green(), colour.green, step) << colour.name;
        EXPECT_NEAR(shown.get_blue(), colour.blue, step) << colour.name;
        EXPECT_NEAR(shown.get_alpha(), colour.alpha, decimal) << colour.name;
    }
    Gtk::StyleContext::remove_provider_for_display(window.get_display(), provider);
    window.unset_child();
}

// A rule of the stylesheet that names a colour nobody defines paints nothing: every @name it
// uses is a palette constant's or a material's, as the application's stylesheet defines them.
TEST(Palette, EveryColourTheStylesheetUsesIsDefined) {
    auto css = resourceText("styles/mivo.css");
    ASSERT_TRUE(css);
    std::set<std::string> defined;
    const std::string application = applicationStylesheet();
    std::regex definition(R"(@define-color\s+([A-Za-z_][A-Za-z0-9_-]*))");
    for (auto it = std::sregex_iterator(application.begin(), application.end(), definition);
         it != std::sregex_iterator(); ++it)
        defined.emplace((*it)[1]);
    for (const auto& colour : namedColours())
        EXPECT_TRUE(defined.contains(std::string(colour.name))) << colour.name;
    // Comments say what they like.
    std::string rules = std::regex_replace(*css, std::regex(R"(/\*[\s\S]*?\*/)"), "");
    const std::set<std::string> atRules = {"define-color", "import", "keyframes"};
    std::regex reference(R"(@([A-Za-z_][A-Za-z0-9_-]*))");
    int used = 0;
    for (auto it = std::sregex_iterator(rules.begin(), rules.end(), reference); it != std::sregex_iterator();
         ++it) {
        std::string name = (*it)[1];
        if (atRules.contains(name))
            continue;
        ++used;
        EXPECT_TRUE(defined.contains(name)) << "@" << name;
    }
    EXPECT_GT(used, 0);
}

// White at an opacity, never a grey, so text keeps the tint of what lies under it; each level of
// text is fainter than the one before, and the hairline fainter still.
TEST(Palette, TextAndLinesAreWhiteEachFainterThanTheLast) {
    const PaletteColor levels[] = {Palette::mivoText, Palette::mivoText2, Palette::mivoText3,
                                   Palette::mivoBorder};
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        const PaletteColor& level = levels[i];
        EXPECT_EQ(level.red, 1) << level.name;
        EXPECT_EQ(level.green, 1) << level.name;
        EXPECT_EQ(level.blue, 1) << level.name;
        EXPECT_GT(level.alpha, 0) << level.name;
        if (i > 0) {
            EXPECT_LT(level.alpha, levels[i - 1].alpha) << level.name;
        }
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
