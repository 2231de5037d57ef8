#include "Views/Panels/PanelsFixture.h"

#include "Models/Settings/UserAgents.h"
#include "Views/Sidebar/AddGroupSheet.h"
#include "Views/Sidebar/AddProfileSheet.h"
#include "Views/Sidebar/FacedButton.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <gtkmm/eventcontrollerkey.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

#include <functional>

namespace {
// The sidebar's two sheets under the window manager, typed into with real keys and clicked with
// the real pointer.
class SpaceSheetsPointerTest : public PanelsFixture {
protected:
    void SetUp() override { ASSERT_TRUE(XDisplay::waitForWindowManager()); }

    // Counts the key presses that reach the sheet, wherever they go from there.
    void countKeys(Sheet& sheet) {
        auto keys = Gtk::EventControllerKey::create();
        keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        keys->signal_key_pressed().connect(
            [this](guint, guint, Gdk::ModifierType) {
                ++keysSeen;
                return false;
            },
            false);
        sheet.add_controller(keys);
    }
    // Presses the keys one after the other and waits until the sheet has seen each.
    void typeKeys(Sheet& sheet, std::initializer_list<std::initializer_list<unsigned long>> strokes) {
        for (const auto& stroke : strokes) {
            int before = keysSeen;
            KeyInput::press(sheet, stroke);
            // A shifted letter is two presses: the shift, then the letter.
            int expected = before + static_cast<int>(stroke.size());
            ASSERT_TRUE(runUntil([&] { return keysSeen >= expected; }));
        }
    }
    static void clickMiddle(Gtk::Widget& widget) {
        PointerInput::click(widget, widget.get_width() / 2.0, widget.get_height() / 2.0);
    }

    int keysSeen = 0;
};

struct Cell {
    const char* what;
    Presentation sheet;
    const char* name;
    // The cell, and whether its click has been taken (its choice made).
    std::function<FacedButton&(Gtk::Widget& view)> cell;
    std::function<bool(Gtk::Widget& view)> chosen;
    std::function<Gtk::Entry&(Gtk::Widget& view)> field;
};

AddProfileSheet& spaces(Gtk::Widget& view) {
    return dynamic_cast<AddProfileSheet&>(view);
}
AddGroupSheet& groups(Gtk::Widget& view) {
    return dynamic_cast<AddGroupSheet&>(view);
}
} // namespace

// "Ab", a click on a symbol, an accent or a user agent, then "cd": the name reads "Abcd". The cells
// still take the focus from the keyboard.
TEST_F(SpaceSheetsPointerTest, AClickOnACellLeavesTheKeysWithTheNameField) {
    const Cell cells[] = {
        {"space symbol", Presentation::addProfile, "AddProfileSheet",
         [](Gtk::Widget& v) -> FacedButton& { return spaces(v).iconButton(3); },
         [](Gtk::Widget& v) { return spaces(v).selectedIcon() == AddProfileSheet::icons[3]; },
         [](Gtk::Widget& v) -> Gtk::Entry& { return spaces(v).nameField(); }},
        {"space accent", Presentation::addProfile, "AddProfileSheet",
         [](Gtk::Widget& v) -> FacedButton& { return spaces(v).tintButton(4); },
         [](Gtk::Widget& v) { return spaces(v).ringed(4); },
         [](Gtk::Widget& v) -> Gtk::Entry& { return spaces(v).nameField(); }},
        {"space user agent", Presentation::addProfile, "AddProfileSheet",
         [](Gtk::Widget& v) -> FacedButton& { return spaces(v).userAgentButton(0); },
         [](Gtk::Widget& v) { return spaces(v).selectedUA() != kDefaultDesktopUserAgent; },
         [](Gtk::Widget& v) -> Gtk::Entry& { return spaces(v).nameField(); }},
        {"group symbol", Presentation::addGroup, "AddGroupSheet",
         [](Gtk::Widget& v) -> FacedButton& { return groups(v).iconButton(2); },
         [](Gtk::Widget& v) { return groups(v).icon() == AddGroupSheet::icons[2]; },
         [](Gtk::Widget& v) -> Gtk::Entry& { return groups(v).nameField(); }},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.what);
        Gtk::Widget* view = nullptr;
        if (c.sheet == Presentation::addProfile)
            view = &present<AddProfileSheet>(c.sheet, c.name);
        else
            view = &present<AddGroupSheet>(c.sheet, c.name);
        Sheet& sheet = *presenter.sheet(c.sheet);
        countKeys(sheet);
        ASSERT_TRUE(KeyInput::focus(sheet));
        Gtk::Entry& field = c.field(*view);
        ASSERT_TRUE(runUntil([&] { return sheet.get_focus() && sheet.get_focus()->is_ancestor(field); }));

        typeKeys(sheet, {{XK_Shift_L, XK_a}, {XK_b}});
        ASSERT_EQ(field.get_text().raw(), "Ab");
        FacedButton& cell = c.cell(*view);
        clickMiddle(cell);
        ASSERT_TRUE(runUntil([&] { return c.chosen(*view); }));
        typeKeys(sheet, {{XK_c}, {XK_d}});
        EXPECT_EQ(field.get_text().raw(), "Abcd");

        // Tab still moves the focus on from the field to the cells.
        typeKeys(sheet, {{XK_Tab}});
        EXPECT_TRUE(runUntil([&] { return dynamic_cast<FacedButton*>(sheet.get_focus()) != nullptr; }));
        EXPECT_TRUE(cell.get_focusable());

        state.dismiss(c.sheet);
        drainMainLoop();
        keysSeen = 0;
    }
}
