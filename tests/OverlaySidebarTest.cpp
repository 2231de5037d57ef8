#include "ShownSpaceFixture.h"

#include "Views/Canvas/WebPanel.h"
#include "Views/Sidebar/LiquidActionPill.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/Window/ContentView.h"
#include "support/Contrast.h"
#include "support/RenderedWidget.h"
#include "support/WidgetBounds.h"

#include <cstdlib>
#include <map>

namespace {
using Pixel = RenderedWidget::Pixel;

// The sidebar of the Overlay mode, floating over the shown page as the window draws it.
class OverlaySidebarTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        server.page("/white", "<title>White</title><body style='margin:0;background:#fff'></body>");
        server.page("/black", "<title>Black</title><body style='margin:0;background:#000'></body>");
        space = storeSpace("Work", {"/white"});
        launch();
        pick(space);
        window->windowState().setSidebarMode(SidebarMode::overlay);
        window->windowState().setSidebarVisible(true);
        ASSERT_TRUE(runUntil([&] { return sidebar().is_drawable() && sidebar().get_height() > 0; }));
        settle();
    }

    SidebarView& sidebar() { return window->contentView().floatingSidebar(); }

    // Shows the page in the space's tab and waits until the window draws it beside the sidebar.
    void showPage(const std::string& path, int value) {
        WebKitWebView* page = activePage(space);
        webkit_web_view_load_uri(page, server.url(path).c_str());
        ASSERT_TRUE(runUntil([&] {
            const char* shown = webkit_web_view_get_uri(page);
            return shown && server.url(path) == shown && !webkit_web_view_is_loading(page);
        }));
        auto panel = boundsOf(canvasOf(space).webPanel());
        ASSERT_TRUE(panel);
        ASSERT_TRUE(runUntil([&] {
            RenderedWidget shot(*window);
            Pixel seen = shot.at(static_cast<int>(panel->origin.x + panel->size.width - 40),
                                 static_cast<int>(panel->origin.y + panel->size.height / 2));
            return std::abs(seen.red - value) <= 3;
        })) << path;
    }

    // A point of the sidebar (in its own coordinates) as the window draws it.
    Pixel drawnAt(const RenderedWidget& shot, double x, double y) {
        auto bounds = boundsOf(sidebar());
        EXPECT_TRUE(bounds);
        return shot.at(static_cast<int>(bounds->origin.x + x), static_cast<int>(bounds->origin.y + y));
    }
    // The middle of the widget's height in the sidebar's coordinates.
    double middleOf(Gtk::Widget& part) {
        graphene_rect_t bounds = boundsIn(part, sidebar());
        return bounds.origin.y + bounds.size.height / 2;
    }

    Uuid space;
};
} // namespace

// Over a white page as over a black one, the page does not show through the floating sidebar
// (its header where a page's heading lies, its empty list, its status line), and a space's name
// (white at 0.5) stays readable on it.
TEST_F(OverlaySidebarTest, ThePageDoesNotShowThroughAndTheTextStaysReadable) {
    struct Spot {
        const char* where;
        double x, y;
    };
    Gtk::Widget& list = *find(sidebar(), "SpaceScroller");
    graphene_rect_t listBounds;
    ASSERT_TRUE(gtk_widget_compute_bounds(list.gobj(), sidebar().gobj(), &listBounds));
    const double width = sidebar().get_width();
    graphene_rect_t pill;
    ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(sidebar().pills()[0]->gobj()), sidebar().gobj(), &pill));
    const Spot spots[] = {
        {"header", width * 0.6, middleOf(sidebar().fullHeader())},
        {"action button", pill.origin.x + pill.size.width / 2, pill.origin.y + 3},
        {"list", width / 2, listBounds.origin.y + listBounds.size.height - 20},
        {"status line", width * 0.6, middleOf(sidebar().statusLine())},
    };
    // The scrim dims the page: white shows at 0.55.
    std::map<std::string, std::vector<Pixel>> seen;
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, int>>{{"/white", 140}, {"/black", 0}}) {
        showPage(path, value);
        RenderedWidget shot(*window);
        for (const Spot& spot : spots)
            seen[path].push_back(drawnAt(shot, spot.x, spot.y));
    }
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        const Pixel& overWhite = seen["/white"][i];
        const Pixel& overBlack = seen["/black"][i];
        EXPECT_LE(Contrast::ratio(overWhite, overBlack), 1.05)
            << spots[i].where << " shows the page through: " << overWhite.red << "," << overWhite.green << ","
            << overWhite.blue << " over white, " << overBlack.red << "," << overBlack.green << ","
            << overBlack.blue << " over black";
        for (const Pixel& under : {overWhite, overBlack})
            EXPECT_GE(Contrast::ratio(Contrast::whiteOver(under, 0.5), under), 4.5)
                << spots[i].where << " on " << under.red << "," << under.green << "," << under.blue;
    }
}

// The whole sidebar lies in the window, its status line inside its rounded corners.
TEST_F(OverlaySidebarTest, TheWholeHeightFitsTheWindow) {
    auto bounds = boundsOf(sidebar());
    auto status = boundsOf(sidebar().statusLine());
    ASSERT_TRUE(bounds && status);
    EXPECT_GE(bounds->origin.y, 0);
    EXPECT_LE(bounds->origin.y + bounds->size.height, window->get_height());
    EXPECT_GT(status->size.height, 0);
    EXPECT_GE(status->origin.y, bounds->origin.y);
    EXPECT_LE(status->origin.y + status->size.height, bounds->origin.y + bounds->size.height - 6);
}
