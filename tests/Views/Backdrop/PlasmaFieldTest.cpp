#include "Views/Backdrop/PlasmaField.h"
#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "Views/Backdrop/Orb.h"
#include "Views/Backdrop/TintedDrawing.h"
#include "Views/Kit/Pixels.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"

#include <gtkmm/snapshot.h>
#include <gtkmm/window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// The main window's size and the plasma's opacity there.
constexpr int windowWidth = 1270, windowHeight = 810;
constexpr double windowOpacity = 0.65;

std::vector<std::uint8_t> bytesOf(const Glib::RefPtr<Gdk::Texture>& texture) {
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(texture->get_width() * texture->get_height() * 4));
    gdk_texture_download(texture->gobj(), bytes.data(), static_cast<gsize>(texture->get_width() * 4));
    return bytes;
}

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

// The field as the window shows it after the given seconds of animation.
std::vector<std::uint8_t> fieldAt(double seconds) {
    return bytesOf(
        PlasmaField::render(PlasmaField::phaseAt(seconds), windowWidth, windowHeight, windowOpacity));
}

TEST(PlasmaField, OrbsDriftFromThePhaseAloneAndScaleWithTheField) {
    const Orb& first = Orb::defaults.front();
    auto start = first.centre(0, 1000, 700);
    EXPECT_DOUBLE_EQ(start.x, 0.05 * 1000);
    EXPECT_DOUBLE_EQ(start.y, 0.10 * 700);
    for (const Orb& orb : Orb::defaults) {
        auto small = orb.centre(1.3, 1000, 700), large = orb.centre(1.3, 2000, 1400);
        EXPECT_DOUBLE_EQ(large.x, 2 * small.x);
        EXPECT_DOUBLE_EQ(large.y, 2 * small.y);
    }
    // The frequencies are not whole: a phase that started again from 0 after 2π would throw the
    // orbs back to their starts.
    auto end = first.centre(2 * M_PI, 1000, 700);
    EXPECT_GT(std::abs(end.x - start.x) + std::abs(end.y - start.y), 1);
}

TEST(PlasmaField, TheFieldIsOneSmallTextureLitWhereTheOrbsAre) {
    ensureGtkmm();
    auto texture = PlasmaField::render(0, 1600, 1000);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->get_width(), 1600 / PlasmaField::downscale);
    EXPECT_EQ(texture->get_height(), 1000 / PlasmaField::downscale);
    std::vector<guchar> pixels(static_cast<std::size_t>(texture->get_width() * texture->get_height() * 4));
    gdk_texture_download(texture->gobj(), pixels.data(), static_cast<gsize>(texture->get_width() * 4));
    auto alphaAt = [&](double fx, double fy) {
        int x = static_cast<int>(fx * texture->get_width()), y = static_cast<int>(fy * texture->get_height());
        return pixels[static_cast<std::size_t>((y * texture->get_width() + x) * 4 + 3)];
    };
    // The middle glow is bright; the corners fade out under the blur.
    EXPECT_GT(alphaAt(0.5, 0.5), 100);
    EXPECT_LT(alphaAt(0, 0), alphaAt(0.05, 0.1));
}

// Each step of the clock moves the field a little, also where one run of the phase ends and the
// next begins.
TEST(PlasmaField, EveryStepIsSmallAlsoWhereARunEnds) {
    ensureGtkmm();
    const double step = 1 / AnimationClock::framesPerSecond;
    const int steps = static_cast<int>(2 * PlasmaField::period * AnimationClock::framesPerSecond) + 4;
    int largest = 0;
    double worstAt = 0;
    auto previous = fieldAt(0);
    for (int i = 1; i <= steps; ++i) {
        auto next = fieldAt(i * step);
        if (int difference = largestDifference(previous, next); difference > largest) {
            largest = difference;
            worstAt = i * step;
        }
        previous = std::move(next);
    }
    EXPECT_LE(largest, 3) << "levels of 255 in the step to " << worstAt << " s";
}

// Painted into the plasma's picture, the backdrop looks as it did as a layer of its own beneath
// the plasma: the window blends one opaque picture where it blended two.
TEST(PlasmaField, TheBackdropBeneathTheGlowsLooksAsTheTwoLayersDid) {
    ensureGtkmm();
    const Gdk::RGBA violet(0.3, 0, 0.9, 1);
    auto paintBackdrop = [&](const Cairo::RefPtr<Cairo::Context>& cr, double width, double height) {
        TintedDrawing::paintBackdrop(cr, width, height, violet);
    };
    // The textures scaled up to the window and blended, as the window's renderer draws them.
    auto window = [&](const std::vector<Glib::RefPtr<Gdk::Texture>>& layers) {
        auto picture = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, windowWidth, windowHeight);
        auto cr = Cairo::Context::create(picture);
        graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, windowWidth, windowHeight);
        for (const auto& layer : layers) {
            GOwned<GskRenderNode, gsk_render_node_unref> node(gsk_texture_node_new(layer->gobj(), &bounds));
            gsk_render_node_draw(node.get(), cr->cobj());
        }
        picture->flush();
        const unsigned char* data = picture->get_data();
        return std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(picture->get_stride()) *
                                                          windowHeight);
    };
    // The backdrop as its own layer drew it: the same small picture, alone.
    const int down = PlasmaField::downscale;
    auto backdrop = Pixels::draw((windowWidth + down - 1) / down, (windowHeight + down - 1) / down,
                                 [&](const Cairo::RefPtr<Cairo::Context>& cr) {
                                     cr->scale(1.0 / down, 1.0 / down);
                                     paintBackdrop(cr, windowWidth, windowHeight);
                                 });

    for (double seconds : {0.0, 5.25, 19.5}) {
        const double phase = PlasmaField::phaseAt(seconds);
        auto merged = PlasmaField::render(phase, windowWidth, windowHeight, windowOpacity, paintBackdrop);
        auto bytes = bytesOf(merged);
        for (std::size_t i = 3; i < bytes.size(); i += 4)
            ASSERT_EQ(bytes[i], 255) << "the picture is opaque";
        auto glows = PlasmaField::render(phase, windowWidth, windowHeight, windowOpacity);
        EXPECT_LE(largestDifference(window({backdrop, glows}), window({merged})), 2)
            << "at " << seconds << " s";
    }
}
} // namespace

namespace {
// A texture held while it is compared, so no later one can take its address.
using HeldTexture = GObjectPtr<GdkTexture>;

// The textures of the field's drawing, in the order drawn.
void collectTextures(GskRenderNode* node, std::vector<HeldTexture>& textures) {
    switch (gsk_render_node_get_node_type(node)) {
    case GSK_TEXTURE_NODE:
        textures.push_back(HeldTexture::retain(gsk_texture_node_get_texture(node)));
        break;
    case GSK_CONTAINER_NODE:
        for (guint i = 0; i < gsk_container_node_get_n_children(node); ++i)
            collectTextures(gsk_container_node_get_child(node, i), textures);
        break;
    case GSK_CLIP_NODE:
        collectTextures(gsk_clip_node_get_child(node), textures);
        break;
    case GSK_TRANSFORM_NODE:
        collectTextures(gsk_transform_node_get_child(node), textures);
        break;
    case GSK_DEBUG_NODE:
        collectTextures(gsk_debug_node_get_child(node), textures);
        break;
    default:
        ADD_FAILURE() << "a node of type " << gsk_render_node_get_node_type(node);
        break;
    }
}

// The field, drawn on demand.
struct DrawnField : PlasmaField {
    std::vector<HeldTexture> texturesDrawn() {
        auto snapshot = Gtk::Snapshot::create();
        snapshot_vfunc(snapshot);
        GOwned<GskRenderNode, gsk_render_node_unref> node(gtk_snapshot_to_node(snapshot->gobj()));
        std::vector<HeldTexture> textures;
        if (node)
            collectTextures(node.get(), textures);
        return textures;
    }
};
} // namespace

// A covered area keeps the picture it had when it was covered, so the window sees nothing
// changed there; around it, and once it is uncovered, the field is drawn anew at every frame.
TEST(PlasmaField, ACoveredAreaKeepsItsPictureWhileCovered) {
    ensureGtkmm();
    GtkmmStarted started;
    Gtk::Window window;
    DrawnField field;
    window.set_decorated(false);
    window.set_default_size(400, 300);
    window.set_child(field);
    window.present();
    ASSERT_TRUE(runUntil([&] { return field.get_mapped() && field.get_width() == 400; }));

    EXPECT_EQ(field.texturesDrawn().size(), 1u) << "uncovered, the field is one picture";
    field.setCoveredArea(Gdk::Rectangle(50, 40, 300, 200));
    auto first = field.texturesDrawn();
    ASSERT_EQ(first.size(), 5u) << "four bands around the area, then the area";
    auto second = field.texturesDrawn();
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[4].get(), first[4].get()) << "the covered area keeps its picture";
    EXPECT_NE(second[0].get(), first[0].get()) << "the bands are drawn anew";

    // A new area, or a new look of the field, takes the current picture.
    field.setCoveredArea(Gdk::Rectangle(60, 40, 280, 200));
    auto moved = field.texturesDrawn();
    ASSERT_EQ(moved.size(), 5u);
    EXPECT_NE(moved[4].get(), second[4].get());
    field.setOpacity(0.5);
    auto dimmer = field.texturesDrawn();
    ASSERT_EQ(dimmer.size(), 5u);
    EXPECT_NE(dimmer[4].get(), moved[4].get());
    field.setCoveredArea(Gdk::Rectangle(0, 0, 0, 0));
    EXPECT_EQ(field.texturesDrawn().size(), 1u);
    window.unset_child();
}
