#include "BrowsingCanvasFixture.h"

#include "Views/Canvas/CommandBarOverlay.h"

#include <gtkmm/entry.h>

namespace {
class CanvasFocusTest : public BrowsingCanvasFixture {
protected:
    void SetUp() override {
        server.page("/a", "<title>Alpha</title>");
        server.page("/b", "<title>Beta</title>");
        mountCanvases();
    }
};

TEST_F(CanvasFocusTest, OnlyTheShownCanvasTakesFocusAndTypedTextNeverLandsInAHiddenSpace) {
    FloatingWebCanvas& shown = openCanvas({server.url("/a"), server.url("/b")}, "Shown");
    FloatingWebCanvas& hidden = openCanvas({server.url("/b")}, "Hidden");
    showOnly(&shown);
    EXPECT_FALSE(hidden.get_can_focus());
    EXPECT_FALSE(hidden.get_can_target());
    EXPECT_EQ(hidden.get_opacity(), 0);
    EXPECT_TRUE(hidden.get_mapped());
    EXPECT_TRUE(holds(*shown.tabViews().activeView(), focus()));

    // Every canvas opens its bar; only the shown one's takes the keys.
    notifications.postOpenCommandBar();
    ASSERT_NE(shown.commandBar(), nullptr);
    ASSERT_NE(hidden.commandBar(), nullptr);
    EXPECT_TRUE(holds(shown.commandBar()->field(), focus()));
    EXPECT_FALSE(hidden.commandBar()->field().grab_focus());
    EXPECT_FALSE(holds(hidden, focus()));
    // A second notice keeps the open bar and its text.
    shown.commandBar()->field().set_text("typed so far");
    notifications.postOpenCommandBar();
    EXPECT_EQ(shown.commandBar()->field().get_text(), "typed so far");
    EXPECT_EQ(hidden.commandBar()->field().get_text(), Glib::ustring(server.url("/b")));

    // Switching spaces moves the focus into the newly shown space's open bar.
    showOnly(&hidden);
    EXPECT_TRUE(holds(hidden.commandBar()->field(), focus()));
    EXPECT_FALSE(holds(shown, focus()));
    EXPECT_FALSE(shown.commandBar()->field().grab_focus());
}

TEST_F(CanvasFocusTest, TabSwitchMovesFocusToTheShownWebView) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")});
    showOnly(&canvas);
    auto list = canvas.viewModel();
    EXPECT_TRUE(holds(*canvas.tabViews().viewOf(*list->tabs()[0]), focus()));
    list->setActiveTabId(list->tabs()[1]->id());
    EXPECT_TRUE(holds(*canvas.tabViews().viewOf(*list->tabs()[1]), focus()));
    EXPECT_FALSE(canvas.tabViews().viewOf(*list->tabs()[0])->get_can_focus());

    // Hidden with the focus inside, the canvas gives it up.
    showOnly(nullptr);
    EXPECT_EQ(focus(), nullptr);
    showOnly(&canvas);
    EXPECT_TRUE(holds(*canvas.tabViews().viewOf(*list->tabs()[1]), focus()));
}
} // namespace
