// Texts and symbols the views fill with a gradient, as drawn: near each end of the gradient the
// glyph takes the gradient's colour there, so one solid colour cannot pass for it.
#include "PanelsFixture.h"
#include "Views/Farm/PhoneFarmView.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/GradientFill.h"
#include "Views/Kit/Palette.h"
#include "Views/Panels/AboutView.h"
#include "support/RenderedWidget.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {
class GradientFillsTest : public PanelsFixture {
protected:
    // Runs before the base fixture's members are destroyed, so a view left in the window by a
    // failed ASSERT goes while the farm's extensions and the state it was given still exist.
    ~GradientFillsTest() override { window.unset_child(); }
};

// Where a point lies along the gradient over the area, 0 at its start and 1 at its end.
double along(const Gradient& gradient, double width, double height, double x, double y) {
    // Projects the point onto the line from the gradient's start to its end, both scaled from
    // fractions to the area's size. From (0, 0) to (1, 1) over 40 by 20 the line is (40, 20), so
    // the corner (40, 0) lies at 1600 / 2000 = 0.8. The two ends must differ, or the division has
    // nothing to divide by.
    double dx = (gradient.to.x - gradient.from.x) * width, dy = (gradient.to.y - gradient.from.y) * height;
    double px = x - gradient.from.x * width, py = y - gradient.from.y * height;
    return std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
}

struct Ink {
    RenderedWidget::Pixel pixel;
    double place;
};

// The most opaque pixel (a glyph's inside, not its softened edge) within the tenth of the drawn
// glyph nearest one end of the gradient.
std::optional<Ink> inkNearEnd(const RenderedWidget& picture, const Gradient& gradient, bool start) {
    // Start the wrong way round, so that the first drawn pixel sets both.
    double lowest = 1, highest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y).alpha > 0) {
                // The half moves from the pixel's corner to its centre.
                double place = along(gradient, picture.width(), picture.height(), x + 0.5, y + 0.5);
                lowest = std::min(lowest, place);
                highest = std::max(highest, place);
            }
    std::optional<Ink> best;
    // The tenth is of the glyph's own extent, not of the whole gradient: a glyph drawn from 0.2 to
    // 0.8 has a band of 0.06, so its start band ends at 0.26 and its end band begins at 0.74.
    double band = (highest - lowest) / 10;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            auto pixel = picture.at(x, y);
            double place = along(gradient, picture.width(), picture.height(), x + 0.5, y + 0.5);
            bool near = start ? place <= lowest + band : place >= highest - band;
            if (near && (!best || pixel.alpha > best->pixel.alpha))
                best = Ink{pixel, place};
        }
    return best;
}

TEST_F(GradientFillsTest, TheAboutTitleAndShieldAndTheFarmsPhoneAreDrawnInTheirGradients) {
    struct Row {
        const char* name;
        std::function<Gtk::Widget*()> view;
        const char* fill;
        Gradient gradient;
    };
    // Each view is made by a function when its turn comes, so only one of them is in the window at
    // a time.
    const Row rows[] = {
        {"the about title", [] { return Gtk::make_managed<AboutView>(); }, "AboutTitleFill",
         Gradient::vertical({{0, white(1)}, {1, white(0.7)}})},
        {"the about shield", [] { return Gtk::make_managed<AboutView>(); }, "AboutShield",
         Gradient::diagonal({Palette::mivoGreen.rgba(), Palette::mivoCyan.rgba()})},
        {"the farm's phone symbol",
         [this] { return Gtk::make_managed<PhoneFarmView>(farmExtensions, state, "about:blank"); },
         "PhoneFarmSymbol",
         Gradient::diagonal({Gdk::RGBA(0.55, 0.25, 1.0, 1), Gdk::RGBA(0.25, 0.55, 1.0, 1)})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Gtk::Widget* view = row.view();
        window.set_child(*view);
        auto* fill = find<GradientFill>(*view, row.fill);
        ASSERT_NE(fill, nullptr);
        // The picture is taken at the widget's size, so it needs a width first.
        ASSERT_TRUE(runUntil([&] { return fill->get_mapped() && fill->get_width() > 0; }));
        RenderedWidget picture(*fill);
        auto first = inkNearEnd(picture, row.gradient, true);
        auto last = inkNearEnd(picture, row.gradient, false);
        ASSERT_TRUE(first && last) << "the glyph is drawn";
        for (const auto& ink : {*first, *last}) {
            // The colour wanted is the one at the pixel's own place, since the glyph need not
            // reach either end of the gradient.
            Gdk::RGBA expected = row.gradient.at(static_cast<float>(ink.place));
            // Allows 10 of 255 levels either way for rounding: a wanted 0.7 is 178.5, so 169 to
            // 188 pass.
            auto close = [](int drawn, double wanted) { return std::abs(drawn - wanted * 255) <= 10; };
            bool matches =
                close(ink.pixel.red, expected.get_red()) && close(ink.pixel.green, expected.get_green()) &&
                close(ink.pixel.blue, expected.get_blue()) && close(ink.pixel.alpha, expected.get_alpha());
            // The picture is kept only on a mismatch, named after the fill, to show what was
            // drawn.
            if (!matches)
                picture.savePng(std::string(::testing::TempDir()) + "/" + row.fill + ".png");
            EXPECT_TRUE(matches) << "at " << ink.place << ": " << ink.pixel.red << ", " << ink.pixel.green
                                 << ", " << ink.pixel.blue << ", " << ink.pixel.alpha;
        }
        // The two ends lie far enough apart along it that their colours differ plainly.
        Gdk::RGBA a = row.gradient.at(static_cast<float>(first->place)),
                  b = row.gradient.at(static_cast<float>(last->place));
        double apart =
            std::max({std::abs(a.get_red() - b.get_red()), std::abs(a.get_green() - b.get_green()),
                      std::abs(a.get_blue() - b.get_blue()), std::abs(a.get_alpha() - b.get_alpha())});
        // 0.1 is 25.5 levels, more than twice the tolerance of 10 above, so no single colour could
        // match at both ends.
        EXPECT_GT(apart, 0.1);
        window.unset_child();
        drainMainLoop();
    }
}
} // namespace
