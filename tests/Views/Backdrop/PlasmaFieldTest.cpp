#include "Views/Backdrop/PlasmaField.h"
#include "Views/Backdrop/Orb.h"
#include "support/Gtkmm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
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
    // A run ends at 2π and the next starts from 0: the frequencies are not whole, so the orbs jump.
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
} // namespace
