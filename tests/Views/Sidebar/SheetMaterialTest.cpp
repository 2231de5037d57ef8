// What the sidebar's sheets and the history panel stand on, as drawn: the under-window material,
// under black at 0.3 for the history panel, and the New Space sheet's plasma in its accent.
#include "../Panels/PanelsFixture.h"

#include "Models/Spaces/TintPreset.h"
#include "Views/Backdrop/PlasmaField.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Material.h"
#include "Views/Panels/HistoryView.h"
#include "Views/Sidebar/AddGroupSheet.h"
#include "Views/Sidebar/AddProfileSheet.h"
#include "support/RenderedWidget.h"

#include <array>
#include <cmath>

namespace {
class SheetMaterialTest : public PanelsFixture {
protected:
    // The material's colour over clear, under a black veil of the given opacity.
    static RenderedWidget::Pixel material(double veil) {
        Gdk::RGBA tint = materialTint(Material::underWindowBackground);
        double alpha = veil + tint.get_alpha() * (1 - veil);
        auto level = [&](double channel) {
            return static_cast<int>(std::lround(channel * tint.get_alpha() * (1 - veil) / alpha * 255));
        };
        return {level(tint.get_red()), level(tint.get_green()), level(tint.get_blue()),
                static_cast<int>(std::lround(alpha * 255))};
    }
    static void expectNear(const RenderedWidget::Pixel& drawn, const RenderedWidget::Pixel& expected,
                           const char* what) {
        EXPECT_NEAR(drawn.red, expected.red, 2) << what;
        EXPECT_NEAR(drawn.green, expected.green, 2) << what;
        EXPECT_NEAR(drawn.blue, expected.blue, 2) << what;
        EXPECT_NEAR(drawn.alpha, expected.alpha, 2) << what;
    }
    // The mean of each channel over the picture.
    static std::array<double, 3> mean(const RenderedWidget& picture) {
        std::array<double, 3> sum{};
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) {
                auto pixel = picture.at(x, y);
                sum[0] += pixel.red;
                sum[1] += pixel.green;
                sum[2] += pixel.blue;
            }
        return sum;
    }
};
} // namespace

TEST_F(SheetMaterialTest, TheSheetsAndTheHistoryPanelStandOnTheUnderWindowMaterial) {
    auto& group = present<AddGroupSheet>(Presentation::addGroup, "AddGroupSheet");
    RenderedWidget groupSheet(group);
    expectNear(groupSheet.at(4, groupSheet.height() / 2), material(0), "the New Group sheet");
    state.dismiss(Presentation::addGroup);
    drainMainLoop();

    auto& history = present<HistoryView>(Presentation::history, "HistoryView");
    RenderedWidget panel(history);
    // Low in the empty list, where nothing else is drawn.
    expectNear(panel.at(4, panel.height() - 4), material(0.3), "the history panel");
    if (HasFailure()) {
        groupSheet.savePng("/tmp/new-group-sheet.png");
        panel.savePng("/tmp/history-panel.png");
    }
}

TEST_F(SheetMaterialTest, TheNewSpaceBackdropTakesTheChosenAccent) {
    auto& sheet = present<AddProfileSheet>(Presentation::addProfile, "AddProfileSheet");
    auto indexOf = [](const char* name) {
        const auto& all = TintPreset::all();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].name == name)
                return i;
        return all.size();
    };
    sheet.chooseTint(indexOf("Rose"));
    EXPECT_EQ(sheet.backdrop().tint(), hexToColor("#F43F5E"));
    auto rose = mean(RenderedWidget(sheet));
    sheet.chooseTint(indexOf("Ocean"));
    EXPECT_EQ(sheet.backdrop().tint(), hexToColor("#4C8BF5"));
    auto ocean = mean(RenderedWidget(sheet));
    // The field glows in the accent: red over blue in rose, blue over red in ocean.
    EXPECT_GT(rose[0], rose[2] * 1.1);
    EXPECT_GT(ocean[2], ocean[0] * 1.1);
}
