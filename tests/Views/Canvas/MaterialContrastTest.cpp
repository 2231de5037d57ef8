#include "BrowsingCanvasFixture.h"

#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Canvas/CredentialBanner.h"
#include "Views/Canvas/WebPanel.h"
#include "support/Contrast.h"
#include "support/RenderedWidget.h"
#include "support/WidgetBounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
using Pixel = RenderedWidget::Pixel;

using Contrast::whiteOver;

double contrast(const Pixel& a, const Pixel& b) {
    return Contrast::ratio(a, b);
}

class MaterialContrastTest : public BrowsingCanvasFixture {
protected:
    void SetUp() override {
        server.page("/white", "<title>White</title><body style='margin:0;background:#fff'></body>");
        server.page("/black", "<title>Black</title><body style='margin:0;background:#000'></body>");
    }

    // The colour of a spot in the surface's padding, its left edge `inset` away, as drawn over
    // whatever lies behind it.
    static Pixel materialOf(FloatingWebCanvas& canvas, Gtk::Widget& surface, double inset) {
        graphene_rect_t bounds = boundsIn(surface, canvas);
        RenderedWidget shot(canvas);
        return shot.at(static_cast<int>(bounds.origin.x + inset),
                       static_cast<int>(bounds.origin.y + bounds.size.height / 2));
    }

    // How far the best-drawn pixel of the selected text stands out from its selection: the
    // colour most of the field's first letters lie on.
    static double selectedTextContrast(FloatingWebCanvas& canvas, Gtk::Entry& field) {
        graphene_rect_t bounds = boundsIn(field, canvas);
        RenderedWidget shot(canvas);
        std::vector<Pixel> pixels;
        int middle = static_cast<int>(bounds.origin.y + bounds.size.height / 2);
        for (int y = middle - 6; y <= middle + 6; ++y)
            for (int x = static_cast<int>(bounds.origin.x) + 2; x < static_cast<int>(bounds.origin.x) + 80;
                 ++x)
                pixels.push_back(shot.at(x, y));
        std::map<std::tuple<int, int, int>, int> counts;
        for (const Pixel& p : pixels)
            ++counts[{p.red, p.green, p.blue}];
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        auto [r, g, b] = most->first;
        Pixel selection{r, g, b, 255};
        double best = 1;
        for (const Pixel& p : pixels)
            best = std::max(best, contrast(p, selection));
        return best;
    }

    // Loads the page and waits until the panel shows it beside the overlays.
    void showPage(FloatingWebCanvas& canvas, const std::string& path, int value) {
        auto tab = canvas.viewModel()->activeTab();
        tab->webView()->load(*Url::parse(server.url(path)), BrowserTab::kLoadTimeoutSeconds);
        ASSERT_TRUE(waitForUri(canvas.tabViews().viewOf(*tab)->webView(), server.url(path)));
        graphene_rect_t panel;
        ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(canvas.webPanel().gobj()), GTK_WIDGET(canvas.gobj()),
                                              &panel));
        ASSERT_TRUE(runUntil([&] {
            RenderedWidget shot(canvas);
            Pixel page = shot.at(static_cast<int>(panel.origin.x + 40),
                                 static_cast<int>(panel.origin.y + panel.size.height - 40));
            return std::abs(page.red - value) <= 2 && std::abs(page.blue - value) <= 2;
        })) << path;
    }
};

// The bar and the banners stand for blurred materials: over a white page as over a black one
// their text stays readable, and what lies behind them barely shows through.
TEST_F(MaterialContrastTest, TheBarAndTheBannersKeepTheirTextReadableOverAnyPage) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/white")});
    vault.setPendingCredential(PendingCredential{canvas.spaceID(), "example.com", "ana", "secret-1"});
    struct Seen {
        Pixel banner, bar;
    };
    std::map<std::string, Seen> seen;
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, int>>{{"/white", 255}, {"/black", 0}}) {
        canvas.setShowCommandBar(false);
        drainMainLoop();
        showPage(canvas, path, value);
        auto* banner = find<CredentialBanner>(canvas, "CredentialBanner");
        ASSERT_NE(banner, nullptr);
        seen[path].banner = materialOf(canvas, banner->body(), 5);

        canvas.setShowCommandBar(true);
        ASSERT_TRUE(
            runUntil([&] { return canvas.commandBar() && canvas.commandBar()->bar().get_width() > 0; }));
        drainMainLoop();
        seen[path].bar = materialOf(canvas, canvas.commandBar()->bar(), 10);
        // The bar opens with the page's address selected.
        Gtk::Entry& field = canvas.commandBar()->field();
        int start = 0, end = 0;
        ASSERT_TRUE(field.get_selection_bounds(start, end));
        EXPECT_GE(selectedTextContrast(canvas, field), 4.5) << "the selected address over " << path;
    }

    struct Case {
        const char* what;
        Pixel Seen::*material;
        double textOpacity; // the surface's main text: white at this opacity
    };
    for (const Case& c :
         {Case{"command bar", &Seen::bar, 0.92}, Case{"credential banner", &Seen::banner, 0.8}}) {
        for (const auto& [path, material] : seen) {
            const Pixel& under = material.*c.material;
            EXPECT_GE(contrast(whiteOver(under, c.textOpacity), under), 4.5)
                << c.what << " over " << path << ": " << under.red << "," << under.green << "," << under.blue;
        }
        const Pixel& overWhite = seen["/white"].*c.material;
        const Pixel& overBlack = seen["/black"].*c.material;
        EXPECT_LE(contrast(overWhite, overBlack), 1.3)
            << c.what << " shows the page through: " << overWhite.red << " over white, " << overBlack.red
            << " over black";
    }
}
} // namespace
