/*
 * Checks the about panel both as a sheet raised from the application state and as a view shown by
 * itself. Setting the state's flag makes the presenter open a sheet, and closing that sheet by
 * button, key or window request has to clear the flag again. The other tests read the panel's
 * texts, measure its card and compare the themed icon with the lettered tile that replaces it.
 */
#include "Views/Canvas/BrowsingCanvasFixture.h"

#include "Platform/Resources.h"
#include "Platform/Url.h"
#include "Views/Panels/AboutIcon.h"
#include "Views/Panels/AboutView.h"

#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/icontheme.h>

namespace {
class AboutViewTest : public BrowsingCanvasFixture {
protected:
    // Runs before the base fixture is destroyed, so the shown views are taken down while its
    // members still exist.
    ~AboutViewTest() override { removeShown(); }

    Sheet* aboutSheet() const { return presenter.sheet(Presentation::about); }

    static bool pressKey(Gtk::Window& window, guint keyval) {
        return SimulatedInput::pressKey(window, keyval);
    }
};

TEST_F(AboutViewTest, OpensClosesByEachMeansAndOpensAgain) {
    // Each entry pairs a label for the failure trace with an action. The three take different
    // routes into the sheet, and the loop demands the same end state from all of them.
    const std::vector<std::pair<const char*, std::function<void(Sheet&)>>> ways = {
        {"its CLOSE button", [](Sheet& sheet) { EXPECT_TRUE(press(*find(sheet, "AboutClose"))); }},
        {"Escape", [this](Sheet& sheet) { EXPECT_TRUE(pressKey(sheet, GDK_KEY_Escape)); }},
        {"the close request", [](Sheet& sheet) { sheet.close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // As the menu's about item raises it.
        appState.setShowAbout(true);
        // Asked for without turning the main loop, so the sheet must exist as soon as the flag is
        // set.
        Sheet* sheet = aboutSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(std::string(sheet->get_title()), "About Mivo Browser");
        EXPECT_TRUE(sheet->get_modal());
        EXPECT_EQ(sheet->get_transient_for(), window);
        int width = 0, height = 0;
        sheet->get_default_size(width, height);
        EXPECT_EQ(width, AboutView::panelWidth);
        EXPECT_EQ(height, AboutView::panelHeight);
        ASSERT_NE(find<AboutView>(*sheet, "AboutView"), nullptr);
        // Waits until the sheet is on screen, so that the press, the key and the close request act
        // on a presented window.
        ASSERT_TRUE(runUntil([&] { return find(*sheet, "AboutClose")->get_mapped(); }));

        close(*sheet);
        // Read straight after the close, so the flag has to be cleared at once. Whether the sheet
        // is gone is asked only after the loop has drained.
        EXPECT_FALSE(appState.showAbout());
        drainMainLoop();
        EXPECT_EQ(aboutSheet(), nullptr);
    }
    // The three rounds must leave nothing behind that blocks another opening.
    appState.setShowAbout(true);
    EXPECT_NE(aboutSheet(), nullptr);
}

TEST_F(AboutViewTest, ShowsTheProductAndThePrivacyPromiseAndTheBuildsCredits) {
    auto& view = show(*Gtk::make_managed<AboutView>());
    auto textOf = [&](const char* name) { return std::string(find<Gtk::Label>(view, name)->get_text()); };
    EXPECT_EQ(textOf("AboutTitle"), "MIVO BROWSER");
    EXPECT_EQ(texts(*find(view, "AboutBadge")), std::vector<std::string>{"BETA V.1"});
    EXPECT_EQ(textOf("AboutSlogan"), "No Telemetry. No Tracking.");
    EXPECT_EQ(textOf("AboutQuote"), "\u201CEngineering the ultimate private interface\n"
                                    "built for the open web, not our servers.\u201D");

    // The credits are compared with what the view reports and not with fixed text, so a build may
    // change them. What is demanded is an author and a link with a web scheme.
    const auto& credits = AboutView::credits();
    EXPECT_EQ(textOf("AboutRole"), credits.role);
    EXPECT_EQ(textOf("AboutAuthorName"), credits.author);
    EXPECT_EQ(textOf("AboutHandle"), credits.handle);
    EXPECT_FALSE(credits.author.empty());
    auto link = Url::parse(credits.link);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->scheme() == "https" || link->scheme() == "http") << credits.link;
    EXPECT_EQ(find(view, "AboutLink")->get_tooltip_text().raw(), credits.link);

    graphene_rect_t card;
    // The call is qualified to get the plain GtkWidget pointer, which the C function takes,
    // instead of the pointer type of a derived class.
    ASSERT_TRUE(gtk_widget_compute_bounds(find(view, "AboutCard")->gobj(), view.Gtk::Widget::gobj(), &card));
    EXPECT_EQ(card.size.width, AboutView::cardWidth);
}

TEST_F(AboutViewTest, TheIconComesFromTheThemeAndWithoutItTheLetteredTileStands) {
    // The resources are registered before their path is added to the icon theme, which then finds
    // the application's icon inside them.
    registerResources();
    Gtk::IconTheme::get_for_display(window->get_display())->add_resource_path("/org/mivo/browser/icons");
    auto& found = show(*Gtk::make_managed<AboutView>());
    EXPECT_FALSE(found.icon().showsFallback());
    EXPECT_NE(find(found.icon(), "AboutIconImage"), nullptr);

    // An icon name the theme does not have forces the lettered tile.
    auto& missing = show(*Gtk::make_managed<AboutView>("org.mivo.no-such-icon"));
    AboutIcon& icon = missing.icon();
    EXPECT_TRUE(icon.showsFallback());
    EXPECT_EQ(texts(icon), std::vector<std::string>{"M"});
    // The tile keeps the size of the icon, so the panel's layout does not depend on which of the
    // two is shown.
    EXPECT_EQ(icon.get_width(), AboutIcon::iconSize);
    EXPECT_EQ(icon.get_height(), AboutIcon::iconSize);
}
} // namespace
