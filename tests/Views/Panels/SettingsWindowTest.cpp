#include "PanelsFixture.h"

#include "Models/Settings/UserAgents.h"
#include "Views/Panels/LineLimitedField.h"
#include "Views/Panels/SettingsView.h"
#include "support/Frames.h"

#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/switch.h>
#include <gtkmm/textview.h>

namespace {
// The settings window as the application presents it.
class SettingsWindowTest : public PanelsFixture {
protected:
    SettingsView& openWindow() { return present<SettingsView>(Presentation::settings, "SettingsView"); }
};
} // namespace

// 450 x 350 whichever tab is shown: no tab's content makes the window taller, and each shows whole.
TEST_F(SettingsWindowTest, TheWindowKeepsItsFixedSizeOnEveryTab) {
    SettingsView& view = openWindow();
    for (int page = 0; page < view.tabs().get_n_pages(); ++page) {
        view.tabs().set_current_page(page);
        ASSERT_TRUE(drawFrames(view));
        EXPECT_EQ(view.get_width(), SettingsView::panelWidth) << "tab " << page;
        EXPECT_EQ(view.get_height(), SettingsView::panelHeight) << "tab " << page;
        auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(view.tabs().get_nth_page(page));
        ASSERT_NE(scroller, nullptr);
        auto shown = scroller->get_vadjustment();
        EXPECT_LE(shown->get_upper(), shown->get_page_size()) << "tab " << page << " scrolls";
    }
    EXPECT_EQ(SettingsView::panelWidth, 450);
    EXPECT_EQ(SettingsView::panelHeight, 350);
}

// The custom agent's field is two lines high: two lines show whole, a longer text scrolls within
// it, and typing a line break keeps the first line in view.
TEST_F(SettingsWindowTest, TheAgentFieldHoldsTwoLines) {
    SettingsView& view = openWindow();
    view.tabs().set_current_page(2);
    ASSERT_TRUE(drawFrames(view));
    LineLimitedField& box = view.userAgentField();
    Gtk::TextView& field = box.textView();
    find<Gtk::Switch>(view, "SettingsCustomUserAgent")->activate();
    ASSERT_TRUE(drawFrames(view));
    const int height = box.get_height();
    EXPECT_GT(height, 0);
    auto content = field.get_vadjustment();
    struct Case {
        std::string text;
        bool fits;
    };
    const Case cases[] = {
        {"One/1.0", true},
        {"One/1.0\nTwo/2.0", true},
        {"One/1.0\nTwo/2.0\nThree/3.0", false},
        // A long agent wraps within the field's width.
        {kDefaultDesktopUserAgent + " " + kDefaultDesktopUserAgent, false},
    };
    for (const Case& c : cases) {
        field.get_buffer()->set_text(c.text);
        ASSERT_TRUE(drawFrames(view));
        EXPECT_EQ(box.get_height(), height) << c.text;
        EXPECT_EQ(content->get_upper() <= content->get_page_size(), c.fits) << c.text;
    }

    field.get_buffer()->set_text("MivoCheck/1.0");
    field.get_buffer()->place_cursor(field.get_buffer()->end());
    for (const char* typed : {"\n", "S", "econd/2.0"}) {
        g_signal_emit_by_name(field.gobj(), "insert-at-cursor", typed);
        ASSERT_TRUE(drawFrames(view));
    }
    Gdk::Rectangle shown;
    field.get_visible_rect(shown);
    EXPECT_EQ(shown.get_y(), 0);
    EXPECT_EQ(view.get_height(), SettingsView::panelHeight);
}
