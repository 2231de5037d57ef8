/*
 * Opens the extensions sheet from the tab strip's own button and clicks through its rows, checking
 * after each click that the stored list and the strip agree with it. The strip is read through its
 * pinned buttons and its badge, the stored list by decoding the preferences again. No main loop
 * turn is awaited between a click and its checks here, so a change that reached the strip or the
 * store later would fail.
 */
#include "Views/Canvas/BrowsingCanvasFixture.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"

#include "Views/Canvas/PinnedExtensionButton.h"
#include "Views/Canvas/PinnedRow.h"
#include "Views/Panels/ExtensionLoaderView.h"
#include "Views/Panels/ExtensionRow.h"

namespace {
class ExtensionsSheetTest : public BrowsingCanvasFixture {
protected:
    // The panel the tab strip's extensions button opens.
    ExtensionLoaderView* openFrom(TabStrip& strip) {
        clickButton(&strip.extensionsButton());
        Sheet* sheet = presenter.sheet(Presentation::extensions);
        EXPECT_NE(sheet, nullptr);
        // EXPECT_NE lets the function go on, so a missing sheet has to leave here before it is
        // dereferenced.
        if (!sheet)
            return nullptr;
        EXPECT_TRUE(runUntil([&] { return sheet->get_mapped(); }));
        return dynamic_cast<ExtensionLoaderView*>(sheet->get_child());
    }
    static std::vector<std::string> pinnedIds(TabStrip& strip) {
        std::vector<std::string> ids;
        for (auto* button : strip.pinnedRow().buttons())
            ids.push_back(button->extensionId());
        return ids;
    }
    std::vector<MivoExtension> stored() {
        // Decodes what is in the preferences now, not the manager's list in memory. The value is
        // dereferenced unchecked, so something must have been stored before this is called.
        auto list = ExtensionCoding::decodeList(*home.preferences().data(ExtensionManager::storageKey));
        EXPECT_TRUE(list);
        return list.value_or(std::vector<MivoExtension>{});
    }
};

TEST_F(ExtensionsSheetTest, PinningAndSwitchingInThePanelChangeTheStoredListAndTheStripAtOnce) {
    MivoExtension tool = extension("x.tool", MivoExtension::RunAt::onDemand, false);
    tool.js = "document.title = 'ran';";
    extensionManager.install(tool);
    server.page("/a", "<title>Alpha</title>");
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    EXPECT_TRUE(pinnedIds(strip).empty());

    ExtensionLoaderView* panel = openFrom(strip);
    ASSERT_NE(panel, nullptr);
    ExtensionRow* row = panel->row("x.tool");
    ASSERT_NE(row, nullptr);
    clickButton(find(*row, "ExtensionRowPin"));
    EXPECT_EQ(pinnedIds(strip), (std::vector<std::string>{"x.tool"}));
    EXPECT_EQ(stored().back().isPinned, true);

    clickButton(find(*panel->row("mivo.ext.shield"), "ExtensionRowSwitch"));
    // Index 3 is the shield's place in the stored list; a change in the order of the built-in
    // records moves it.
    EXPECT_TRUE(stored()[3].isEnabled);
    EXPECT_EQ(std::string(strip.extensionsBadge().get_text()), "1");

    // The row found before the first pin is clicked again, so the panel has to keep this widget
    // while the list changes under it.
    clickButton(find(*row, "ExtensionRowPin"));
    EXPECT_TRUE(pinnedIds(strip).empty());
    EXPECT_EQ(stored().back().isPinned, false);

    // The close button takes it down, and the strip's button opens a fresh one.
    clickButton(find(*panel, "ExtensionLoaderClose"));
    EXPECT_TRUE(runUntil([&] { return presenter.sheet(Presentation::extensions) == nullptr; }));
    EXPECT_NE(openFrom(strip), nullptr);
}
} // namespace
