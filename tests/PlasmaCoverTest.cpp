#include "ShownSpaceFixture.h"

#include "Views/Backdrop/PlasmaField.h"
#include "Views/Canvas/WebPanel.h"
#include "support/WidgetBounds.h"

#include <gtest/gtest.h>

namespace {
// The main window with a space shown, its plasma moving behind the page.
class PlasmaCoverTest : public ShownSpaceFixture, public testing::Test {
protected:
    const Gdk::Rectangle& covered() { return window->contentView().plasma().coveredArea(); }
    // Where the widget lies in the plasma's points.
    graphene_rect_t inPlasma(Gtk::Widget& widget) { return boundsIn(widget, window->contentView().plasma()); }
};
} // namespace

// The plasma keeps its picture where the shown page's panel covers it whole, inside the panel's
// rounded corners; once the space is put to sleep no canvas is there, and nothing is covered.
TEST_F(PlasmaCoverTest, TheShownPanelCoversThePlasmaInsideItsCornersAndASleepingSpaceNothing) {
    // A page with a background of its own: one without lets the panel's backing show through.
    server.page("/a", "<title>Alpha</title><style>html { background: #fff; }</style><p>Alpha</p>");
    Uuid work = storeSpace("Work", {"/a"});
    launch();
    pick(work);

    ASSERT_TRUE(runUntil([&] { return covered().get_width() > 0 && covered().get_height() > 0; }));
    graphene_rect_t panel = inPlasma(canvasOf(work).webPanel());
    const double corner = WebPanel::cornerRadius;
    Gdk::Rectangle area = covered();
    EXPECT_GE(area.get_x(), panel.origin.x + corner);
    EXPECT_GE(area.get_y(), panel.origin.y + corner);
    EXPECT_LE(area.get_x() + area.get_width(), panel.origin.x + panel.size.width - corner);
    EXPECT_LE(area.get_y() + area.get_height(), panel.origin.y + panel.size.height - corner);
    EXPECT_GE(area.get_width(), panel.size.width - 2 * corner - 2) << "all the panel inside its corners";
    EXPECT_GE(area.get_height(), panel.size.height - 2 * corner - 2);

    app->services()->profiles().toggleSleep(work);
    EXPECT_TRUE(runUntil(
        [&] { return window->contentView().canvas(work) == nullptr && covered().get_width() == 0; }));
}
