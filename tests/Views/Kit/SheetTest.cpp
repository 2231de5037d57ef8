#include "Views/Kit/Sheet.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/SimulatedInput.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
// A view with a close button of its own, as every presented panel has.
class Panel : public Gtk::Box {
public:
    Panel() {
        append(close);
        close.signal_clicked().connect([this] { closeRequested.emit(); });
    }
    Gtk::Button close;
    sigc::signal<void()> closeRequested;
};

using SimulatedInput::pressKey;

TEST(Sheet, EveryWayOfClosingEndsInOneRequestAndTheSheetStaysForItsOwner) {
    GtkmmStarted started;
    Gtk::Window parent;
    parent.present();
    const std::vector<std::pair<const char*, std::function<void(Sheet&, Panel&)>>> ways = {
        {"its view's button",
         [](Sheet&, Panel& panel) { g_signal_emit_by_name(panel.close.gobj(), "clicked"); }},
        {"Escape", [](Sheet& sheet, Panel&) { EXPECT_TRUE(pressKey(sheet, GDK_KEY_Escape)); }},
        {"the close request", [](Sheet& sheet, Panel&) { sheet.close(); }},
    };
    for (const auto& [way, close] : ways) {
        Sheet sheet(parent, {"TestSheet", "Test Sheet", 300, 200});
        auto& panel = sheet.setContent(*Gtk::make_managed<Panel>());
        int requests = 0;
        sheet.closeRequested.connect([&] { ++requests; });
        sheet.present();
        EXPECT_TRUE(sheet.get_modal());
        EXPECT_FALSE(sheet.get_decorated());
        EXPECT_EQ(sheet.get_transient_for(), &parent);
        EXPECT_FALSE(pressKey(sheet, GDK_KEY_a)) << "other keys go on to the view";
        close(sheet, panel);
        drainMainLoop();
        EXPECT_EQ(requests, 1) << way;
        EXPECT_TRUE(sheet.get_visible()) << way << ": only its owner takes it down";
    }
}

TEST(Sheet, TheWindowKindStandsBesideItsParentAndEscapeLeavesItOpen) {
    GtkmmStarted started;
    Gtk::Window parent;
    Sheet window(parent, {"TestWindow", "Test Window", 300, 200, Sheet::Kind::window});
    int requests = 0;
    window.closeRequested.connect([&] { ++requests; });
    window.present();
    EXPECT_FALSE(window.get_modal());
    EXPECT_TRUE(window.get_decorated());
    EXPECT_EQ(std::string(window.get_title()), "Test Window");
    EXPECT_FALSE(pressKey(window, GDK_KEY_Escape));
    window.close();
    EXPECT_EQ(requests, 1);
}
// A page's dialog: over its window but holding no grab, so the window can still be used and
// closed; closing it asks as a sheet's does. One asked with no window to stand over stands alone.
TEST(Sheet, TheDialogKindHoldsNoGrabAndStandsAloneWithoutAParent) {
    GtkmmStarted started;
    Gtk::Window parent;
    parent.present();
    Sheet dialog(parent, {"TestDialog", "example.org", -1, -1, Sheet::Kind::dialog});
    int requests = 0;
    dialog.closeRequested.connect([&] { ++requests; });
    dialog.present();
    EXPECT_FALSE(dialog.get_modal());
    EXPECT_TRUE(dialog.get_decorated());
    EXPECT_EQ(dialog.get_transient_for(), &parent);
    EXPECT_FALSE(dialog.has_css_class("mivo")) << "in the toolkit's own style";
    EXPECT_FALSE(pressKey(dialog, GDK_KEY_Escape));
    dialog.close();
    drainMainLoop();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(dialog.get_visible());

    Sheet alone(nullptr, {"TestDialog", "Page", -1, -1, Sheet::Kind::dialog});
    alone.present();
    EXPECT_EQ(alone.get_transient_for(), nullptr);
    EXPECT_FALSE(alone.get_application());
}
} // namespace
