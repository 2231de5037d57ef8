#include "Views/WebView/CanvasFixture.h"

#include "Views/Canvas/TabPill.h"
#include "support/PointerDrag.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtkmm/dragsource.h>

namespace {
// A pill in a window under the window manager, dragged with the real pointer.
class TabPillPointerTest : public CanvasFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        // The fixture's window lets the pointer through; here it is the pointer's.
        if (auto surface = window->get_surface())
            gdk_surface_set_input_region(surface->gobj(), nullptr);
    }
    ~TabPillPointerTest() override { removeShown(); }
};
} // namespace

// The pill itself follows the pointer, not the tab's id on a box. (The active pill looks the same
// with the pointer over it or not, but for its close mark.)
TEST_F(TabPillPointerTest, ADraggedPillShowsThePillUnderThePointer) {
    Profile stored = makeSpace(false);
    for (const char* title : {"Alpha", "Beta"})
        stored.savedTabs.push_back({Uuid::random(), "https://a.example/", title});
    BrowserViewModel model(stored);
    auto& pill = show(*Gtk::make_managed<TabPill>(model.tabs()[0], model, Gdk::RGBA(0.48, 0.36, 0.98, 1)));
    ASSERT_EQ(model.activeTabId(), model.tabs()[0]->id());

    Glib::RefPtr<Gdk::Drag> drag = PointerDrag::begin(pill, *controller<Gtk::DragSource>(pill),
                                                      pill.get_width() / 2.0, pill.get_height() / 2.0);
    ASSERT_TRUE(drag);
    Gdk::Rectangle beforeTheCloseMark(0, 0, pill.get_width() - 24, pill.get_height());
    auto difference = PointerDrag::differenceFrom(drag, pill, beforeTheCloseMark);
    ASSERT_TRUE(difference) << "the drag shows something other than the pill";
    EXPECT_LE(*difference, 8);
    drainMainLoop();
}
