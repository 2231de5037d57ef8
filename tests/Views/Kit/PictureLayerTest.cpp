#include "Views/Kit/PictureLayer.h"
#include "Views/Kit/LiftedView.h"
#include "Views/Kit/Surface.h"

#include "support/FakeFrameTime.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/RenderedWidget.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {
// Drawn by the toolkit's processor renderer, where the layer draws from its picture. The
// renderer is read once per process, before the first window; each test runs in a process of its
// own.
struct ProcessorDrawn {
    ProcessorDrawn() { setenv("GSK_RENDERER", "cairo", 1); }
};

// A square whose colour steps on its own, as a pulse does.
class Spot : public LiftedView {
public:
    Spot() { set_size_request(16, 16); }
    void step(float red) {
        m_red = red;
        redraw();
    }
    void drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override {
        graphene_rect_t square =
            GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
        GdkRGBA colour = {m_red, 0.8f, 0.2f, 0.7f};
        gtk_snapshot_append_color(snapshot->gobj(), &colour, &square);
    }

private:
    float m_red = 0.2f;
};

// A surface of many nodes (shadows, a gradient, a hairline, text), set up the same way each time.
void dress(Surface& surface, Gtk::Label& label) {
    surface.set_size_request(140, 90);
    surface.set_halign(Gtk::Align::START);
    surface.set_valign(Gtk::Align::START);
    surface.set_margin_start(30);
    surface.set_margin_top(30);
    surface.setShape(Squircle(18));
    surface.setShadows({{Gdk::RGBA(0, 0, 0, 0.4), 24, 0, 8}, {Gdk::RGBA(0.5, 0.3, 1, 0.2), 30, 0, 0}});
    surface.setFills({Gradient::diagonal({Gdk::RGBA(0.1, 0.5, 0.3, 0.9), Gdk::RGBA(0.6, 0.2, 0.7, 0.7)})});
    surface.setHairline(Hairline{0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.4), Gdk::RGBA(1, 1, 1, 0)})});
    surface.setClipsChild(true);
    surface.setChild(&label);
}

// The surface in a picture layer in one frame, beside the same surface drawn as it is, each frame
// 200 × 160, over an opaque ground so the comparison sees what the window would show.
class PictureLayerFixture : public ProcessorDrawn, public testing::Test {
protected:
    PictureLayerFixture() {
        ensureGtkmm();
        dress(layered, layeredLabel);
        dress(direct, directLabel);
        layer.setChild(&layered);
        for (auto* frame : {&layerFrame, &directFrame}) {
            frame->set_size_request(200, 160);
            frame->add_css_class("picture-layer-test-ground");
            row.append(*frame);
        }
        layerFrame.append(layer);
        directFrame.append(direct);
        auto css = Gtk::CssProvider::create();
        css->load_from_data(".picture-layer-test-ground { background: rgb(40, 90, 160); }");
        Gtk::StyleContext::add_provider_for_display(Gdk::Display::get_default(), css,
                                                    GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        window.set_decorated(false);
        window.set_child(row);
        window.present();
        EXPECT_TRUE(runUntil([&] { return direct.get_mapped() && layered.get_width() == 140; }));
        drainMainLoop();
    }

    void redrawLayer() {
        layer.queue_draw();
        RenderedWidget again(layerFrame);
    }

    GtkmmStarted started;
    // The layer tells a moving child from one at rest by the frame time: the tests move it on.
    FakeFrameTime time;
    Gtk::Window window;
    Gtk::Box row, layerFrame, directFrame;
    Gtk::Label layeredLabel{"Layered"}, directLabel{"Layered"};
    Surface layered, direct;
    PictureLayer layer;
};

TEST_F(PictureLayerFixture, ThePictureLooksAsTheToolkitDrawsTheChild) {
    RenderedWidget fromPicture(layerFrame), expected(directFrame);
    EXPECT_LE(largestDifference(fromPicture, expected), 2);
    EXPECT_GE(layer.pictures(), 1);
    auto inside = fromPicture.at(100, 75), ground = fromPicture.at(2, 2);
    EXPECT_NE(inside.red, ground.red) << "the surface is drawn";
}

TEST_F(PictureLayerFixture, TheLayerKeepsItsPictureUntilTheChildDrawsAnew) {
    RenderedWidget first(layerFrame);
    int made = layer.pictures();
    // Drawn again with the child unchanged: the same picture.
    redrawLayer();
    redrawLayer();
    EXPECT_EQ(layer.pictures(), made);

    // The child's new look makes a new picture, and it shows.
    time.advance(1);
    layered.setFills({Gdk::RGBA(0.9, 0.1, 0.1, 1)});
    direct.setFills({Gdk::RGBA(0.9, 0.1, 0.1, 1)});
    drainMainLoop();
    RenderedWidget changed(layerFrame), expected(directFrame);
    EXPECT_GT(layer.pictures(), made);
    EXPECT_LE(largestDifference(changed, expected), 2);
    EXPECT_NEAR(changed.at(55, 50).red, 230, 3) << "beside the text";

    // So does a new size.
    made = layer.pictures();
    time.advance(1);
    layered.set_size_request(120, 90);
    ASSERT_TRUE(runUntil([&] { return layered.get_width() == 120; }));
    RenderedWidget resized(layerFrame);
    EXPECT_GT(layer.pictures(), made);
}

TEST_F(PictureLayerFixture, AChildThatKeepsChangingIsDrawnAsItIsUntilItRests) {
    RenderedWidget first(layerFrame);
    time.advance(1);
    int made = layer.pictures();
    for (float red : {0.9f, 0.2f, 0.6f, 0.4f}) {
        layered.setFills({Gdk::RGBA(red, 0.1, 0.1, 1)});
        direct.setFills({Gdk::RGBA(red, 0.1, 0.1, 1)});
        drainMainLoop();
        RenderedWidget moved(layerFrame), expected(directFrame);
        EXPECT_LE(largestDifference(moved, expected), 2) << red;
        // A frame later, as an animation steps.
        time.advance(0.016);
    }
    // The first change, after a rest, took a picture; those that followed it closely took none.
    EXPECT_EQ(layer.pictures(), made + 1);

    // At rest it takes one of its last look.
    time.advance(static_cast<double>(PictureLayer::restTime) / 1e6);
    ASSERT_TRUE(runUntil([&] { return layer.pictures() == made + 2; }));
    RenderedWidget rested(layerFrame), expected(directFrame);
    EXPECT_LE(largestDifference(rested, expected), 2);
    EXPECT_NEAR(rested.at(55, 50).red, 102, 3) << "the last colour, beside the text";
}

TEST_F(PictureLayerFixture, TellsWhereThePictureIsOpaque) {
    RenderedWidget translucent(layerFrame);
    // Inside the rounded corners of the surface, at (30, 30) in the layer.
    const Gdk::Rectangle inside(30 + 18, 30 + 18, 140 - 36, 90 - 36);
    EXPECT_FALSE(layer.opaqueWithin(inside)) << "the fill lets the ground through";

    int told = 0;
    layer.coverChanged.connect([&] { ++told; });
    time.advance(1);
    layered.setFills({Gdk::RGBA(0.9, 0.1, 0.1, 1)});
    drainMainLoop();
    RenderedWidget opaque(layerFrame);
    ASSERT_TRUE(runUntil([&] { return told == 1; }));
    EXPECT_TRUE(layer.opaqueWithin(inside));
    // The corners' arcs and the shadow beyond the shape are not.
    EXPECT_FALSE(layer.opaqueWithin(Gdk::Rectangle(30, 30, 140, 90)));
    EXPECT_FALSE(layer.opaqueWithin(Gdk::Rectangle(0, 0, 0, 0)));
}

// The surface holds a spot half out of a clipping, faded row: in the layer the spot is drawn above
// the picture, where and as the toolkit draws it.
class LiftedViewFixture : public PictureLayerFixture {
protected:
    LiftedViewFixture() {
        for (auto [surface, label, holder, spot] :
             {std::tuple{&layered, &layeredLabel, &layeredHolder, &layeredSpot},
              std::tuple{&direct, &directLabel, &directHolder, &directSpot}}) {
            surface->setChild(nullptr);
            holder->set_overflow(Gtk::Overflow::HIDDEN);
            holder->set_opacity(0.6);
            holder->set_valign(Gtk::Align::CENTER);
            spot->set_margin_top(-8); // reaching above the row, which clips it
            holder->append(*label);
            holder->append(*spot);
            surface->setChild(holder);
        }
        drainMainLoop();
    }

    Gtk::Box layeredHolder{Gtk::Orientation::HORIZONTAL, 4}, directHolder{Gtk::Orientation::HORIZONTAL, 4};
    Spot layeredSpot, directSpot;
};

TEST_F(LiftedViewFixture, TheLiftedViewLooksAsTheToolkitDrawsIt) {
    RenderedWidget fromPicture(layerFrame), expected(directFrame);
    EXPECT_LE(largestDifference(fromPicture, expected), 2);
    graphene_rect_t spot;
    ASSERT_TRUE(gtk_widget_compute_bounds(layeredSpot.gobj(), GTK_WIDGET(layerFrame.gobj()), &spot));
    auto inside = fromPicture.at(static_cast<int>(spot.origin.x) + 8, static_cast<int>(spot.origin.y) + 12);
    auto outside = fromPicture.at(static_cast<int>(spot.origin.x) + 8, static_cast<int>(spot.origin.y) + 2);
    EXPECT_NE(inside.green, outside.green) << "the spot shows, clipped by its row";
}

TEST_F(LiftedViewFixture, TheLiftedViewStepsWithoutANewPicture) {
    RenderedWidget first(layerFrame);
    int made = layer.pictures();
    for (float red : {0.5f, 0.9f}) {
        layeredSpot.step(red);
        directSpot.step(red);
        drainMainLoop();
        RenderedWidget stepped(layerFrame), expected(directFrame);
        EXPECT_LE(largestDifference(stepped, expected), 2) << red;
    }
    EXPECT_EQ(layer.pictures(), made);

    // Hidden, it is drawn no more; shown again, it is.
    layeredSpot.set_visible(false);
    directSpot.set_visible(false);
    drainMainLoop();
    RenderedWidget hidden(layerFrame), expectedHidden(directFrame);
    EXPECT_LE(largestDifference(hidden, expectedHidden), 2);
    layeredSpot.set_visible(true);
    directSpot.set_visible(true);
    drainMainLoop();
    RenderedWidget shown(layerFrame), expectedShown(directFrame);
    EXPECT_LE(largestDifference(shown, expectedShown), 2);
}
} // namespace
