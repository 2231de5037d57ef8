#include "Views/Panels/ExtensionLoaderView.h"

#include "ExtensionsPanelFixture.h"
#include "Views/Panels/MivoToggleStyle.h"
#include "support/KeyInput.h"
#include "support/PointerInput.h"
#include "support/XDisplay.h"

#include <X11/keysym.h>

namespace {
// The extensions panel under the window manager, with the real pointer and keys.
class ExtensionRowPointerTest : public ExtensionsPanelFixture {
protected:
    void SetUp() override { ASSERT_TRUE(XDisplay::waitForWindowManager()); }

    static bool trashUsable(ExtensionRow& row) {
        auto* trash = find(row, "ExtensionRowTrash");
        return trash && trash->get_opacity() == 1 && trash->get_can_target();
    }
    // The rows whose trash can be used now, by id.
    static std::vector<std::string> withTrash(ExtensionPanel& panel) {
        drainMainLoop();
        std::vector<std::string> ids;
        for (auto* row : panel.rows())
            if (trashUsable(*row))
                ids.push_back(row->extensionId());
        return ids;
    }
    // Moves the real pointer onto the row's empty stretch, and waits until the panel has seen it.
    static void hover(ExtensionPanel& panel, ExtensionRow& row) {
        PointerInput::moveTo(row, row.get_width() * 0.6, row.get_height() / 2.0);
        ASSERT_TRUE(runUntil([&] { return panel.hoveredID() == row.extensionId(); }));
    }
    static void leaveRows(ExtensionPanel& panel) {
        auto* title = find(panel, "ExtensionsTitle");
        PointerInput::moveTo(*title, 2, 2);
        ASSERT_TRUE(runUntil([&] { return !panel.hoveredID(); }));
    }
};

// Only the row under the pointer offers its trash, and the keyboard's: a click leaves the focus
// in its row but shows it nowhere, so one click never removes a row that was not pointed at.
TEST_F(ExtensionRowPointerTest, TheTrashShowsUnderThePointerAndWhereTheKeyboardBroughtTheFocus) {
    ExtensionLoaderView& panel = open<ExtensionLoaderView>(Presentation::extensions, "ExtensionLoaderView");
    Sheet& sheet = *presenter.sheet(Presentation::extensions);
    ExtensionRow& dark = *panel.row("mivo.ext.darkmode");
    ExtensionRow& badge = *panel.row("mivo.ext.speedbadge");

    auto* toggle = find<MivoToggleStyle>(dark, "ExtensionRowSwitch");
    PointerInput::click(*toggle, toggle->get_width() / 2.0, toggle->get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return extensions.extensions().front().isEnabled; }));
    ASSERT_EQ(sheet.get_focus(), toggle) << "the click leaves the focus on the switch";
    hover(panel, badge);
    EXPECT_EQ(withTrash(panel), (std::vector<std::string>{"mivo.ext.speedbadge"}));
    leaveRows(panel);
    EXPECT_TRUE(withTrash(panel).empty()) << "the clicked row keeps the focus, not its trash";

    // The keyboard moves the focus on, to a row's trash: it shows there and nowhere else.
    KeyInput::press(sheet, {XK_Tab});
    ExtensionRow* focused = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (auto* row : panel.rows())
            if (sheet.get_focus() && sheet.get_focus()->is_ancestor(*row) && sheet.get_focus() != toggle)
                focused = row;
        return focused != nullptr;
    }));
    EXPECT_EQ(std::string(sheet.get_focus()->get_name()), "ExtensionRowTrash");
    EXPECT_EQ(withTrash(panel), (std::vector<std::string>{focused->extensionId()}));

    // A click in that row hands its focus to the pointer again: the trash goes with the pointer.
    auto* focusedToggle = find<MivoToggleStyle>(*focused, "ExtensionRowSwitch");
    bool wasOn = focusedToggle->isOn();
    PointerInput::click(*focusedToggle, focusedToggle->get_width() / 2.0, focusedToggle->get_height() / 2.0);
    ASSERT_TRUE(runUntil([&] { return focusedToggle->isOn() != wasOn; }));
    EXPECT_EQ(withTrash(panel), (std::vector<std::string>{focused->extensionId()})) << "under the pointer";
    ExtensionRow& other = focused == &badge ? *panel.row("mivo.ext.shield") : badge;
    hover(panel, other);
    EXPECT_EQ(withTrash(panel), (std::vector<std::string>{other.extensionId()}));
}
} // namespace
