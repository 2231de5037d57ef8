#include "ShownSpaceFixture.h"

#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Settings/AppState.h"
#include "Views/Canvas/PinnedExtensionButton.h"
#include "Views/Canvas/PinnedRow.h"
#include "Views/Canvas/TabStrip.h"
#include "support/KeyInput.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

#include <functional>

namespace {
// The shortcuts act on the main window's shown space whatever window of the application has
// the keys: its sheets, a page's dialog and the popovers over it included.
class ShortcutsKeyboardTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        for (const char* path : {"/a", "/b", "/c"})
            server.page(path, std::string("<title>") + path + "</title>");
        work = storeSpace("Work", {"/a", "/b", "/c"});
        launch();
        ASSERT_TRUE(KeyInput::focus(*window));
        pick(work);
    }

    // Presses shortcuts into the window while what was opened stays open; each acts on the space.
    void expectShortcutsAct(Gtk::Window& keysTo, const std::function<bool()>& stillOpen) {
        auto tabs = canvasOf(work).viewModel();
        ASSERT_TRUE(stillOpen());
        KeyInput::press(keysTo, {XK_Control_L, XK_Shift_L, XK_s});
        EXPECT_TRUE(runUntil([&] { return !window->windowState().isSidebarVisible(); }, 10))
            << "Ctrl+Shift+S hides the sidebar";

        ASSERT_TRUE(stillOpen());
        std::size_t before = tabs->tabs().size();
        KeyInput::press(keysTo, {XK_Control_L, XK_w});
        EXPECT_TRUE(runUntil([&] { return tabs->tabs().size() == before - 1; }, 10))
            << "Ctrl+W closes the active tab";

        ASSERT_TRUE(stillOpen());
        KeyInput::press(keysTo, {XK_Control_L, XK_l});
        EXPECT_TRUE(runUntil([&] { return canvasOf(work).commandBar() != nullptr; }, 10))
            << "Ctrl+L opens the command bar";
    }

    Uuid work;
};

TEST_F(ShortcutsKeyboardTest, TheyActWithTheAboutSheetShown) {
    app->services()->appState().setShowAbout(true);
    ASSERT_TRUE(runUntil([&] {
        return window->presenter().sheet(Presentation::about) &&
               window->presenter().sheet(Presentation::about)->get_mapped();
    }));
    Gtk::Window& sheet = *window->presenter().sheet(Presentation::about);
    ASSERT_TRUE(KeyInput::focus(sheet));
    expectShortcutsAct(sheet, [&] {
        return window->presenter().sheet(Presentation::about) == &sheet && sheet.get_visible();
    });
}

TEST_F(ShortcutsKeyboardTest, TheyActWithTheExtensionsSheetShown) {
    window->windowState().present(Presentation::extensions);
    ASSERT_TRUE(runUntil([&] {
        return window->presenter().sheet(Presentation::extensions) &&
               window->presenter().sheet(Presentation::extensions)->get_mapped();
    }));
    Gtk::Window& sheet = *window->presenter().sheet(Presentation::extensions);
    ASSERT_TRUE(KeyInput::focus(sheet));
    expectShortcutsAct(sheet, [&] {
        return window->presenter().sheet(Presentation::extensions) == &sheet && sheet.get_visible();
    });
}

TEST_F(ShortcutsKeyboardTest, TheyActWithAPageDialogShown) {
    // A page behind the active one asks.
    auto tabs = canvasOf(work).viewModel();
    WebKitWebView* asking = canvasOf(work).tabViews().viewOf(*tabs->tabs()[2])->webView();
    webkit_web_view_evaluate_javascript(asking, "setTimeout(() => alert('Hello'), 0)", -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    Gtk::Window* dialog = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (auto* toplevel : Gtk::Window::list_toplevels())
            if (toplevel != window && toplevel->get_transient_for() == window && toplevel->get_mapped())
                dialog = toplevel;
        return dialog != nullptr;
    }));
    ASSERT_TRUE(KeyInput::focus(*dialog));
    auto open = [&] {
        auto all = Gtk::Window::list_toplevels();
        return std::find(all.begin(), all.end(), dialog) != all.end() && dialog->get_visible();
    };
    expectShortcutsAct(*dialog, open);
    // Answered, it goes.
    dialog->close();
    EXPECT_TRUE(runUntil([&] { return !open(); }));
}

TEST_F(ShortcutsKeyboardTest, TheyActWithAPinnedExtensionsPopupShown) {
    MivoExtension popup = extension("popup", MivoExtension::RunAt::onDemand, false);
    popup.popupHTML = "<input autofocus>";
    popup.isPinned = true;
    app->services()->extensions().install(popup);
    TabStrip& strip = canvasOf(work).tabStrip();
    ASSERT_EQ(strip.pinnedRow().buttons().size(), 1u);
    PinnedExtensionButton& button = *strip.pinnedRow().buttons().front();
    strip.pinnedRow().setActivePopupExt("popup");
    ASSERT_TRUE(runUntil([&] { return button.popupShown() && button.popover()->get_mapped(); }));
    expectShortcutsAct(*window, [&] { return button.popupShown(); });
}
} // namespace
