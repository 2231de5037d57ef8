#include "Views/Kit/ContextMenu.h"

#include "Views/Kit/Palette.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/Kit/SymbolView.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/MenuRows.h"
#include "support/SimulatedInput.h"
#include "support/WidgetTree.h"

#include <gdk/gdkkeysyms.h>
#include <giomm/menu.h>
#include <giomm/simpleactiongroup.h>
#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/window.h>

#include <string>
#include <vector>

namespace {
// A menu over a box whose actions write down what was picked: Open, a submenu of two places, and
// a destructive Delete.
class ContextMenuTest : public testing::Test, public WidgetTree {
protected:
    ContextMenuTest() {
        installApplicationStylesheet(window.get_display());
        auto actions = Gio::SimpleActionGroup::create();
        actions->add_action("open", [this] { picked.push_back("open"); });
        actions->add_action_with_parameter(
            "move", Glib::VARIANT_TYPE_STRING, [this](const Glib::VariantBase& v) {
                picked.push_back("move " +
                                 Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(v).get());
            });
        actions->add_action("delete", [this] { picked.push_back("delete"); });
        host.insert_action_group("test", actions);
        host.set_size_request(200, 100);
        window.set_child(host);
        menu->set_parent(host);
        // Windows of the tests beside this one take the focus, which would close a menu that
        // hides itself then: here only the menu closes itself.
        menu->set_autohide(false);
        window.present();
        EXPECT_TRUE(runUntil([&] { return host.get_mapped(); }));
    }
    ~ContextMenuTest() override { menu->unparent(); }

    static Glib::RefPtr<Gio::Menu> model(const std::string& placeName) {
        auto top = Gio::Menu::create();
        auto first = Gio::Menu::create();
        first->append_item(ContextMenu::item("Open", "test.open", "arrow.right.circle"));
        auto places = Gio::Menu::create();
        places->append_item(ContextMenu::item("None", "test.move", {}, Glib::ustring()));
        places->append_item(ContextMenu::item(placeName, "test.move", {}, Glib::ustring("far")));
        first->append_submenu("Move _to", places);
        top->append_section(first);
        auto last = Gio::Menu::create();
        last->append_item(ContextMenu::destructive(ContextMenu::item("Delete", "test.delete", "trash")));
        top->append_section(last);
        return top;
    }
    void open() {
        menu->setMenu(model("Far__away"));
        menu->popupAt(10, 10);
        ASSERT_TRUE(runUntil([&] { return menu->get_mapped(); }));
    }
    bool key(guint keyval) { return SimulatedInput::pressKey(*menu, keyval); }
    std::string lit() { return menu->selectedRow() ? menu->selectedRow()->text().raw() : "none"; }

    GtkmmStarted started;
    Gtk::Window window;
    Gtk::Box host;
    ContextMenu* menu = Gtk::make_managed<ContextMenu>();
    std::vector<std::string> picked;
};

TEST_F(ContextMenuTest, RowsShowTheirSymbolsSectionsSubmenusAndTheDestructiveRed) {
    open();
    EXPECT_EQ(menuRows(*menu), (std::vector<std::string>{"Open [arrow.right.circle]", "Move to >", "--",
                                                         "Delete [trash] red"}));
    // Delete draws its text and its symbol in the system red; the others do not.
    for (ContextMenuRow* row : menu->rows()) {
        bool red = row->destructive();
        auto labels = all<Gtk::Label>(*row);
        ASSERT_EQ(labels.size(), 1u);
        Gdk::RGBA color = labels[0]->get_style_context()->get_color();
        EXPECT_EQ(color.get_red() > 0.9 && color.get_green() < 0.3, red) << row->text();
        for (auto* mark : all<SymbolView>(*row)) {
            if (mark->symbol() == row->symbol()) {
                EXPECT_EQ(mark->color() == Palette::systemRed.rgba(), red) << row->text();
            }
        }
    }

    // The submenu takes the menu's place, led by the way back; outside text keeps its "_".
    menu->pick(*menu->rows()[1]);
    EXPECT_TRUE(menu->inSubmenu());
    EXPECT_EQ(menuRows(*menu), (std::vector<std::string>{"< Move to", "--", "None", "Far_away"}));
    menu->pick(*menu->rows()[0]);
    EXPECT_FALSE(menu->inSubmenu());
    EXPECT_EQ(menuRows(*menu).size(), 4u);
}

TEST_F(ContextMenuTest, TheKeysWalkTheRowsOpenAndLeaveTheSubmenuPickAndClose) {
    open();
    EXPECT_EQ(lit(), "none") << "nothing is lit when the menu opens";
    ASSERT_TRUE(key(GDK_KEY_Down));
    EXPECT_EQ(lit(), "Open");
    key(GDK_KEY_Down);
    key(GDK_KEY_Down);
    EXPECT_EQ(lit(), "Delete");
    key(GDK_KEY_Down);
    EXPECT_EQ(lit(), "Open") << "past the last row comes the first";
    key(GDK_KEY_Up);
    EXPECT_EQ(lit(), "Delete");
    key(GDK_KEY_Up);
    EXPECT_EQ(lit(), "Move to");
    EXPECT_TRUE(menu->selectedRow()->has_focus());

    // Right opens the submenu at its first place, Left comes back to the row that opened it.
    key(GDK_KEY_Right);
    ASSERT_TRUE(menu->inSubmenu());
    EXPECT_EQ(lit(), "None");
    key(GDK_KEY_Left);
    EXPECT_FALSE(menu->inSubmenu());
    EXPECT_EQ(lit(), "Move to");
    // Return opens it too, Escape leaves it, and the menu stays open.
    key(GDK_KEY_Return);
    ASSERT_TRUE(menu->inSubmenu());
    key(GDK_KEY_Escape);
    EXPECT_FALSE(menu->inSubmenu());
    EXPECT_TRUE(menu->get_visible());
    EXPECT_TRUE(picked.empty());

    // Escape on the first page closes the menu; opened again it starts afresh.
    key(GDK_KEY_Right);
    key(GDK_KEY_Escape);
    key(GDK_KEY_Escape);
    EXPECT_FALSE(menu->get_visible());
    EXPECT_TRUE(picked.empty());
    menu->popup();
    ASSERT_TRUE(runUntil([&] { return menu->get_mapped(); }));
    EXPECT_FALSE(menu->inSubmenu());
    EXPECT_EQ(lit(), "none");

    // A pick closes the menu and runs the item's action with its target.
    key(GDK_KEY_Down);
    key(GDK_KEY_Down);
    key(GDK_KEY_Right);
    key(GDK_KEY_Down);
    EXPECT_EQ(lit(), "Far_away");
    key(GDK_KEY_Return);
    EXPECT_FALSE(menu->get_visible());
    EXPECT_EQ(picked, std::vector<std::string>{"move far"});
    menu->popup();
    ASSERT_TRUE(runUntil([&] { return menu->get_mapped(); }));
    key(GDK_KEY_End);
    key(GDK_KEY_space);
    EXPECT_EQ(picked, (std::vector<std::string>{"move far", "delete"}));
    EXPECT_FALSE(key(GDK_KEY_a)) << "other keys are not the menu's";
}

TEST_F(ContextMenuTest, ThePointerLightsTheRowUnderItAndAClickPicksIt) {
    open();
    ContextMenuRow* open = menu->rows()[0];
    SimulatedInput::hover(*open, true);
    EXPECT_EQ(lit(), "Open");
    SimulatedInput::hover(*open, false);
    EXPECT_EQ(lit(), "none");
    SimulatedInput::click(*menu->rows()[1]);
    ASSERT_TRUE(menu->inSubmenu());
    SimulatedInput::click(*menu->rows()[1]); // past the way back: None
    EXPECT_EQ(picked, std::vector<std::string>{"move "});
    EXPECT_FALSE(menu->get_visible());
}
} // namespace
