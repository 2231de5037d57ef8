// The space row and dot as drawn: the lit and the hovered backgrounds beside what they are made
// of, and the room a lit row's avatar and a selected dot take.
#include "SidebarFixture.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Material.h"
#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "support/RenderedWidget.h"
#include "support/WidgetBounds.h"

#include <cmath>

namespace {
class SpaceRowLookTest : public SidebarFixture {
protected:
    LiquidSpaceRow& row(const Uuid& id) {
        return dynamic_cast<LiquidSpaceRow&>(*sidebar->spaceList().ungrouped().rowOf(id));
    }
    // The colour over clear, as a sum of translucent layers gives it: each layer's colour and
    // opacity, back to front.
    static RenderedWidget::Pixel over(const std::vector<Gdk::RGBA>& layers) {
        double alpha = 0, red = 0, green = 0, blue = 0; // premultiplied
        for (const auto& layer : layers) {
            double a = layer.get_alpha();
            red = layer.get_red() * a + red * (1 - a);
            green = layer.get_green() * a + green * (1 - a);
            blue = layer.get_blue() * a + blue * (1 - a);
            alpha = a + alpha * (1 - a);
        }
        auto level = [&](double premultiplied) {
            return static_cast<int>(std::lround(premultiplied / alpha * 255));
        };
        return {level(red), level(green), level(blue), static_cast<int>(std::lround(alpha * 255))};
    }
    // Within a few levels; a colour of a faint pixel says less, so its channels may stray more.
    static void expectNear(const RenderedWidget::Pixel& drawn, const RenderedWidget::Pixel& expected,
                           const char* where) {
        int colourSlack = expected.alpha < 60 ? 24 : 10;
        EXPECT_NEAR(drawn.alpha, expected.alpha, 3) << where;
        EXPECT_NEAR(drawn.red, expected.red, colourSlack) << where;
        EXPECT_NEAR(drawn.green, expected.green, colourSlack) << where;
        EXPECT_NEAR(drawn.blue, expected.blue, colourSlack) << where;
    }
};
} // namespace

TEST_F(SpaceRowLookTest, TheLitAndHoveredBackgroundsGlowFromTheLeadingEdge) {
    auto lit = storedSpace("Work", "#22B8CF"), hovered = storedSpace("Home", "#F59A29");
    launch({lit, hovered});
    pick(lit.id);
    hover(row(hovered.id), true);
    drainMainLoop();

    // Lit: the accent at 0.07, under a glow from the middle of the leading edge, 0.12 there and
    // clear 160 points out. Read above the name, clear of the avatar's own glow.
    Gdk::RGBA cyan = hexToColor("#22B8CF");
    RenderedWidget litRow(row(lit.id));
    int middle = litRow.height() / 2;
    double out = std::hypot(60, middle - 2);
    auto nearEdge = litRow.at(60, 2), far = litRow.at(litRow.width() - 40, 4);
    expectNear(nearEdge, over({atOpacity(cyan, 0.07), atOpacity(cyan, 0.12 * (1 - out / 160))}),
               "lit, near the leading edge");
    expectNear(far, over({atOpacity(cyan, 0.07)}), "lit, past the glow");

    // Hovered: a glow of 0.09 through 0.02 to clear 140 points out, under the thin material at 0.4.
    Gdk::RGBA amber = hexToColor("#F59A29"), thin = atOpacity(materialTint(Material::thin), 0.4);
    RenderedWidget hoveredRow(row(hovered.id));
    auto hoveredEdge = hoveredRow.at(3, middle), hoveredFar = hoveredRow.at(hoveredRow.width() - 40, 4);
    expectNear(hoveredEdge, over({atOpacity(amber, 0.09 - 0.07 * 3 / 70.0), thin}),
               "hovered, at the leading edge");
    expectNear(hoveredFar, over({thin}), "hovered, past the glow");
    if (HasFailure()) {
        litRow.savePng("/tmp/space-row-lit.png");
        hoveredRow.savePng("/tmp/space-row-hovered.png");
    }
}

TEST_F(SpaceRowLookTest, ALitAvatarAndASelectedDotTakeTheirGlowsSquarePushingTheRowsBelow) {
    auto first = storedSpace("First"), second = storedSpace("Second");
    launch({first, second});
    auto& list = sidebar->spaceList().ungrouped();
    auto topOf = [&](const Uuid& id) { return boundsIn(*list.rowOf(id), list).origin.y; };
    struct Look {
        SidebarMode mode;
        int unselected, selected; // the avatar's square
    };
    for (const Look look : {Look{SidebarMode::expanded, 30, 36}, Look{SidebarMode::compact, 30, 38}}) {
        SCOPED_TRACE(std::string(SidebarModes::rawValue(look.mode)));
        setMode(look.mode);
        pick(Uuid::random());
        ASSERT_TRUE(runUntil([&] { return list.rowOf(first.id)->get_height() > 0; }));
        auto avatarOf = [&](const Uuid& id) -> const SpaceAvatar& {
            if (auto* line = dynamic_cast<LiquidSpaceRow*>(list.rowOf(id)))
                return line->avatar();
            return dynamic_cast<CompactDot&>(*list.rowOf(id)).avatar();
        };
        ASSERT_TRUE(runUntil([&] { return avatarOf(first.id).get_height() == look.unselected; }))
            << avatarOf(first.id).get_height();
        double below = topOf(second.id);
        pick(first.id);
        EXPECT_TRUE(runUntil([&] { return avatarOf(first.id).get_height() == look.selected; }))
            << avatarOf(first.id).get_height();
        EXPECT_TRUE(runUntil([&] { return topOf(second.id) == below + look.selected - look.unselected; }))
            << topOf(second.id) - below;
    }
}
