#include "ShownSpaceFixture.h"

#include <gtest/gtest.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

namespace {
// The pages of tabs get the light appearance, while the window's own parts keep the dark look.
class PageAppearanceTest : public ShownSpaceFixture, public testing::Test {};

TEST_F(PageAppearanceTest, PagesSeeTheLightAppearanceAndTheWindowStaysDark) {
    server.page("/scheme", "<title>unread</title><script>document.title = "
                           "matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';</script>");
    Uuid work = storeSpace("Work", {"/scheme"});
    launch();
    pick(work);
    const char* title = webkit_web_view_get_title(activePage(work));
    EXPECT_STREQ(title, "light");

    // What the theme alone draws (a window without the application's classes): the dark variant,
    // light text on a dark ground.
    Gtk::Window plain;
    Gtk::Label label("text");
    plain.set_child(label);
    Gdk::RGBA text = label.get_style_context()->get_color();
    EXPECT_GT(text.get_red() + text.get_green() + text.get_blue(), 2.0) << text.to_string();
    Gdk::RGBA ground;
    ASSERT_TRUE(plain.get_style_context()->lookup_color("theme_bg_color", ground));
    EXPECT_LT(ground.get_red() + ground.get_green() + ground.get_blue(), 1.0) << ground.to_string();
}
} // namespace
