#include "ShownSpaceFixture.h"

#include "Views/State/Presentation.h"

#include <gtest/gtest.h>

namespace {
// The phone farm takes the keyboard while it is shown; once it is closed, the page under it has
// the keyboard again, as it had before.
class PhoneFarmFocusTest : public ShownSpaceFixture, public testing::Test {};

TEST_F(PhoneFarmFocusTest, ThePageUnderTheFarmHasTheKeyboardAgainOnceTheFarmCloses) {
    server.page("/a", "<title>Alpha</title><input autofocus>");
    Uuid work = storeSpace("Work", {"/a"});
    launch();
    pick(work);
    auto pageHasFocus = [&] {
        Gtk::Widget* focus = window->get_focus();
        Gtk::Widget* page = Glib::wrap(GTK_WIDGET(activePage(work)));
        return focus && (focus == page || focus->is_ancestor(*page));
    };
    ASSERT_TRUE(runUntil(pageHasFocus));

    window->windowState().present(Presentation::phoneFarm);
    ASSERT_TRUE(runUntil([&] { return !pageHasFocus(); }));
    window->windowState().dismiss(Presentation::phoneFarm);
    EXPECT_TRUE(runUntil([&] { return window->contentView().coverLayer().get_first_child() == nullptr; }));
    EXPECT_TRUE(pageHasFocus());
}
} // namespace
