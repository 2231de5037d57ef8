#include "Views/Kit/Surface.h"
#include "Views/Kit/GlassBackground.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/VisualEffectBlur.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/RenderedWidget.h"

#include <cairomm/pattern.h>
#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/snapshot.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cstdlib>

namespace {
// A surface of 120 × 80 at (20, 20) inside a transparent 160 × 140 frame, in its own window.
class SurfaceFixture : public testing::Test {
protected:
    SurfaceFixture() {
        ensureGtkmm();
        surface.set_size_request(120, 80);
        surface.set_halign(Gtk::Align::START);
        surface.set_valign(Gtk::Align::START);
        surface.set_margin_start(20);
        surface.set_margin_top(20);
        frame.set_size_request(160, 140);
        frame.append(surface);
        window.set_decorated(false);
        window.set_child(frame);
        window.present();
    }

    RenderedWidget render() {
        EXPECT_TRUE(runUntil([&] { return surface.get_mapped() && surface.get_width() == 120; }));
        drainMainLoop();
        return RenderedWidget(frame);
    }

    // Shows the surface's frame beside a frame of the same size holding `direct`, a drawing made
    // directly by the toolkit, sized and placed as the surface is; the window shows the frame
    // alone again when it goes.
    class SideBySide {
    public:
        SideBySide(SurfaceFixture& fixture, Gtk::Widget& direct) : m_fixture(fixture) {
            direct.set_size_request(120, 80);
            direct.set_halign(Gtk::Align::START);
            direct.set_valign(Gtk::Align::START);
            direct.set_margin_start(20);
            direct.set_margin_top(20);
            m_directFrame.set_size_request(160, 140);
            m_directFrame.append(direct);
            fixture.window.unset_child();
            m_row.append(fixture.frame);
            m_row.append(m_directFrame);
            fixture.window.set_child(m_row);
            EXPECT_TRUE(runUntil([&] { return direct.get_mapped() && direct.get_width() == 120; }));
        }
        ~SideBySide() {
            m_fixture.window.unset_child();
            m_row.remove(m_fixture.frame);
            m_fixture.window.set_child(m_fixture.frame);
        }
        Gtk::Box& directFrame() { return m_directFrame; }

    private:
        SurfaceFixture& m_fixture;
        Gtk::Box m_row, m_directFrame;
    };

    static void expectPixel(const RenderedWidget& picture, int x, int y, RenderedWidget::Pixel expected,
                            const char* what) {
        auto pixel = picture.at(x, y);
        bool near = std::abs(pixel.red - expected.red) <= 3 && std::abs(pixel.green - expected.green) <= 3 &&
                    std::abs(pixel.blue - expected.blue) <= 3 && std::abs(pixel.alpha - expected.alpha) <= 3;
        if (!near) {
            std::string path = testing::TempDir() + "surface-" +
                               testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
            picture.savePng(path);
            ADD_FAILURE() << what << " at (" << x << ", " << y << "): got rgba(" << pixel.red << ", "
                          << pixel.green << ", " << pixel.blue << ", " << pixel.alpha << "), want rgba("
                          << expected.red << ", " << expected.green << ", " << expected.blue << ", "
                          << expected.alpha << "); saved " << path;
        }
    }

    GtkmmStarted started;
    Gtk::Window window;
    Gtk::Box frame;
    Surface surface;
};

const RenderedWidget::Pixel clear{0, 0, 0, 0};

TEST_F(SurfaceFixture, DrawsShadowFillAndHairlineOnOneShape) {
    surface.setShape(Squircle(16));
    surface.setShadows({Shadow{Gdk::RGBA(0, 0, 0, 1), 0, 0, 12}});
    surface.setFills({Palette::mivoPurple.rgba()});
    surface.setHairline(Hairline{4, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 1), Gdk::RGBA(1, 1, 1, 1)})});
    auto picture = render();
    const RenderedWidget::Pixel purple{122, 92, 250, 255};

    expectPixel(picture, 80, 60, purple, "the fill");
    expectPixel(picture, 80, 20 + 80 + 6, {0, 0, 0, 255}, "the shadow below");
    expectPixel(picture, 80, 12, clear, "nothing above: the shadow falls down");
    expectPixel(picture, 80, 21, {255, 255, 255, 255}, "the hairline along the top edge");
    expectPixel(picture, 20 + 119 - 1, 60, {255, 255, 255, 255}, "the hairline along the trailing edge");
    expectPixel(picture, 21, 21, clear, "the rounded corner, outside the shape");
}

TEST_F(SurfaceFixture, ColoursAreMembersAndRedrawWhenSet) {
    surface.setShape(Squircle(0));
    surface.setFills({Palette::mivoGreen.rgba()});
    expectPixel(render(), 21, 21, {51, 212, 107, 255}, "a square corner is filled");

    // A data colour replaces the fill, and a band over the content is clipped to the shape.
    surface.setShape(Squircle(20));
    surface.setFills({Gdk::RGBA(1, 0, 0, 1)});
    surface.setBands({Band{Band::Edge::bottom, 10,
                           Gradient::vertical({{0, Gdk::RGBA(0, 0, 1, 1)}, {1, Gdk::RGBA(0, 0, 1, 1)}})}});
    auto picture = render();
    expectPixel(picture, 80, 40, {255, 0, 0, 255}, "the new fill");
    expectPixel(picture, 80, 20 + 80 - 3, {0, 0, 255, 255}, "the bottom band");
    expectPixel(picture, 21, 20 + 80 - 2, clear, "the band outside the rounded corner");
}

TEST_F(SurfaceFixture, ClipsAChildThatFillsItToTheShape) {
    // As a canvas clips a tab's page.
    Surface page;
    page.setFills({Gdk::RGBA(0, 0, 1, 1)});
    surface.setShape(Squircle(20));
    surface.setClipsChild(true);
    surface.setChild(&page);
    ASSERT_TRUE(runUntil([&] { return page.get_mapped() && page.get_width() == 120; }));
    auto picture = render();
    expectPixel(picture, 80, 24, {0, 0, 255, 255}, "the child");
    expectPixel(picture, 21, 21, clear, "the child outside the rounded corner");
    surface.setChild(nullptr);
}

TEST_F(SurfaceFixture, MaterialsAreTranslucentFillsAndGlassStacksItsLayers) {
    VisualEffectBlur blur(Material::hudWindow);
    blur.set_size_request(40, 40);
    blur.setShape(Squircle(4));
    surface.setChild(&blur);
    auto hud = render().at(40, 40);
    EXPECT_EQ(hud.red, 18);
    EXPECT_NEAR(hud.alpha, 204, 2);

    blur.setMaterial(Material::ultraThin);
    EXPECT_NEAR(render().at(40, 40).alpha, 217, 2);
    surface.setChild(nullptr);

    // Glass at intensity 0 shows the material only inside its edge; a white tint lightens it.
    GlassBackground glass(12, 0);
    glass.set_size_request(100, 60);
    frame.remove(surface);
    glass.set_margin_start(20);
    glass.set_margin_top(20);
    glass.set_halign(Gtk::Align::START);
    glass.set_valign(Gtk::Align::START);
    frame.append(glass);
    ASSERT_TRUE(runUntil([&] { return glass.get_mapped() && glass.get_width() == 100; }));
    drainMainLoop();
    auto plain = RenderedWidget(frame).at(70, 50);
    glass.setIntensity(0.5);
    drainMainLoop();
    auto tinted = RenderedWidget(frame).at(70, 50);
    EXPECT_EQ(plain.red, 18);
    EXPECT_GT(tinted.red, plain.red + 50);
    EXPECT_GT(tinted.alpha, plain.alpha);
}

// Drawn by the toolkit's processor renderer, as the window is where the display's GL runs on the
// processor. The renderer is read once per process, before the first window; each test runs in
// a process of its own.
struct ProcessorDrawn {
    ProcessorDrawn() { setenv("GSK_RENDERER", "cairo", 1); }
};

// The toolkit's own blurred shadow, drawn directly, for comparison.
class DirectShadow : public Gtk::Widget {
public:
    explicit DirectShadow(Shadow shadow) : m_shadow(shadow) {}

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override {
        graphene_rect_t bounds =
            GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
        GskRoundedRect outline = Squircle(16).roundedRect(bounds);
        gtk_snapshot_append_outset_shadow(snapshot->gobj(), &outline, m_shadow.color.gobj(),
                                          static_cast<float>(m_shadow.dx), static_cast<float>(m_shadow.dy), 0,
                                          static_cast<float>(m_shadow.radius));
    }

private:
    Shadow m_shadow;
};

class ProcessorDrawnSurface : public ProcessorDrawn, public SurfaceFixture {};

TEST_F(ProcessorDrawnSurface, ShadowsFromAPictureAreBlurredOnceAndLookAsTheToolkitDrawsThem) {
    const Shadow shadow{Gdk::RGBA(0.3, 0, 0.9, 0.6), 24, 0, 8};
    surface.setShape(Squircle(16));
    surface.setShadows({shadow});
    surface.setShadowsFromPicture(true);
    // The same shadow drawn directly by the toolkit, in a frame of its own beside.
    DirectShadow direct(shadow);
    SideBySide beside(*this, direct);
    auto picture = render();
    RenderedWidget expected(beside.directFrame());
    EXPECT_LE(largestDifference(picture, expected), 1);
    EXPECT_GT(picture.at(80, 20 + 80 + 8).alpha, 50) << "the shadow below";
    EXPECT_EQ(surface.shadowPictures(), 1);

    // Frames drawn again use the same picture; a new size or new shadows make a new one.
    auto redraw = [&] {
        surface.queue_draw();
        drainMainLoop();
        RenderedWidget again(frame);
    };
    redraw();
    redraw();
    EXPECT_EQ(surface.shadowPictures(), 1);
    surface.set_size_request(100, 80);
    ASSERT_TRUE(runUntil([&] { return surface.get_width() == 100; }));
    redraw();
    EXPECT_EQ(surface.shadowPictures(), 2);
    surface.setShadows({Shadow{Gdk::RGBA(0, 0, 0, 0.4), 30, 5, 5}});
    redraw();
    EXPECT_EQ(surface.shadowPictures(), 3);
}

// A hairline stroked live, for comparison.
class DirectHairline : public Gtk::Widget {
public:
    explicit DirectHairline(Hairline hairline) : m_hairline(hairline) {}

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override {
        graphene_rect_t bounds =
            GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
        graphene_rect_t area;
        graphene_rect_inset_r(&bounds, -2, -2, &area);
        auto cr = snapshot->append_cairo(&area);
        Squircle(16).addPath(cr, bounds);
        cr->set_line_width(m_hairline.width);
        graphene_point_t start = m_hairline.gradient.start(bounds), end = m_hairline.gradient.end(bounds);
        auto paint = Cairo::LinearGradient::create(start.x, start.y, end.x, end.y);
        for (const auto& stop : m_hairline.gradient.stops)
            paint->add_color_stop_rgba(stop.offset, stop.color.get_red(), stop.color.get_green(),
                                       stop.color.get_blue(), stop.color.get_alpha());
        cr->set_source(paint);
        cr->stroke();
    }

private:
    Hairline m_hairline;
};

// The hairline is stroked once into a picture and composited along the edges only: it looks as
// the stroke itself, corners and all, for a fine line and a wide one.
TEST_F(SurfaceFixture, AHairlineFromItsPictureLooksAsItsStroke) {
    for (double width : {0.5, 4.0}) {
        const Hairline hairline{width,
                                Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.9), Gdk::RGBA(0.3, 0, 0.9, 0.2)})};
        surface.setShape(Squircle(16));
        surface.setHairline(hairline);
        DirectHairline direct(hairline);
        SideBySide beside(*this, direct);
        auto picture = render();
        RenderedWidget expected(beside.directFrame());
        EXPECT_LE(largestDifference(picture, expected, std::nullopt, true), 1)
            << "a hairline " << width << " wide";
        EXPECT_GT(picture.at(80, 20).alpha, 20) << "the line along the top edge";
    }
}
} // namespace
