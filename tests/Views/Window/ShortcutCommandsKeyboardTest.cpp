/*
 * Presses key chords in a focused window and checks that each has its one effect and no other. The
 * shortcut monitor of the window's application turns a press into a command on the window state,
 * and a snapshot of what the shortcuts can change is taken before and after. Each row of a table
 * pairs a chord with a predicate over the two snapshots. The rows share one state and run in
 * order, each starting from what the last one left.
 */
#include "ShortcutEffects.h"

#include "Views/Window/ShortcutMonitor.h"
#include "support/Gtkmm.h"
#include "support/KeyInput.h"

#include <gtkmm/application.h>
#include <gtkmm/window.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

namespace {
// What the shortcuts can change: the active tab's page, the space's tabs, the command bar's
// notice and the sidebar.
struct Seen {
    // The calls made on the fixture's recording web view, oldest first. The list only grows, so a
    // predicate compares it with the earlier list plus one call.
    std::vector<std::string> pageCalls;
    std::vector<Uuid> tabs;
    std::optional<Uuid> activeTab;
    int commandBars = 0;
    bool sidebarVisible = true;
    // Comparing every field is what lets a predicate catch a side effect elsewhere.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside the struct. It names the
// active tab by its place in the list, which reads better in a failure than an id.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "page:";
    for (const auto& call : seen.pageCalls)
        *out << " " << call;
    // An empty optional equals no id, so the search then runs to the end and prints none.
    auto active = std::find(seen.tabs.begin(), seen.tabs.end(), seen.activeTab);
    *out << "; " << seen.tabs.size() << " tabs, active "
         << (active == seen.tabs.end() ? "none" : std::to_string(active - seen.tabs.begin()))
         << "; command bars " << seen.commandBars << "; sidebar "
         << (seen.sidebarVisible ? "shown" : "hidden");
}

bool has(const std::vector<Uuid>& ids, const std::optional<Uuid>& id) {
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

// The shortcut commands of the window state, run by the shortcut monitor of an application whose
// one window has the keys.
class ShortcutCommandsKeyboardTest : public ShortcutEffects {
protected:
    ShortcutCommandsKeyboardTest() {
        // Without uniqueness, test processes running side by side do not hand over to the first
        // one with this id.
        application = Gtk::Application::create("org.mivo.browser.tests", Gio::Application::Flags::NON_UNIQUE);
        // Registering runs the application's startup, which GTK wants done before a window is
        // added.
        application->register_application();
        window.set_application(application);
        window.present();
        monitor = std::make_unique<ShortcutMonitor>(*application, commands);
    }
    ~ShortcutCommandsKeyboardTest() override {
        // The monitor was given the application and the commands by reference, so it goes while
        // both exist.
        monitor.reset();
        window.destroy();
    }

    Seen seen() const {
        // The values follow the order of the fields; the tabs start empty and are filled below.
        Seen now{webView->calls, {}, tabs->activeTabId(), commandBarOpened, state.isSidebarVisible()};
        for (const auto& tab : tabs->tabs())
            now.tabs.push_back(tab->id());
        return now;
    }

    GtkmmStarted started;
    Glib::RefPtr<Gtk::Application> application;
    Gtk::Window window;
    std::unique_ptr<ShortcutMonitor> monitor;
};

TEST_F(ShortcutCommandsKeyboardTest, EachShortcutsKeysDoWhatItNamesAndNothingElse) {
    // Without the keyboard focus the presses would not reach this window, so the test stops here.
    ASSERT_TRUE(KeyInput::focus(window));
    // What the press changes, from what was seen before it to what is seen after.
    using Change = std::function<bool(const Seen& before, const Seen& after)>;
    auto page = [](const char* call) -> Change {
        return [call](const Seen& before, const Seen& after) {
            // After a reload, for instance, Ctrl+[ must turn the calls from reload into reload,
            // back.
            Seen expected = before;
            expected.pageCalls.push_back(call);
            return after == expected;
        };
    };
    Change opensATab = [](const Seen& before, const Seen& after) {
        Seen expected = before;
        // The new tab's id cannot be known beforehand, so the tabs and the active one are copied
        // from the result and checked on their own: one more tab, the old ones all kept, and the
        // active one among the new.
        expected.tabs = after.tabs;
        expected.activeTab = after.activeTab;
        return after == expected && after.tabs.size() == before.tabs.size() + 1 &&
               std::all_of(before.tabs.begin(), before.tabs.end(),
                           [&](const Uuid& id) { return has(after.tabs, id); }) &&
               has(after.tabs, after.activeTab) && !has(before.tabs, after.activeTab);
    };
    Change closesTheActiveTab = [](const Seen& before, const Seen& after) {
        if (!before.activeTab)
            return false;
        Seen expected = before;
        std::erase(expected.tabs, *before.activeTab);
        // Any remaining tab may become active, but there must be one.
        expected.activeTab = after.activeTab;
        return after == expected && has(after.tabs, after.activeTab);
    };
    Change opensTheCommandBar = [](const Seen& before, const Seen& after) {
        Seen expected = before;
        ++expected.commandBars;
        return after == expected;
    };
    Change togglesTheSidebar = [](const Seen& before, const Seen& after) {
        Seen expected = before;
        expected.sidebarVisible = !before.sidebarVisible;
        return after == expected;
    };
    struct Row {
        const char* keys;
        bool shift;
        unsigned long key;
        Change change;
    };
    // The order matters. The page rows come first, while the active tab is still the one on the
    // recording web view. Ctrl+T then opens the tab that Ctrl+W closes, so a tab is left to become
    // active.
    const Row rows[] = {
        {"Ctrl+R", false, XK_r, page("reload")},
        {"Ctrl+[", false, XK_bracketleft, page("back")},
        {"Ctrl+]", false, XK_bracketright, page("forward")},
        {"Ctrl+T", false, XK_t, opensATab},
        {"Ctrl+W", false, XK_w, closesTheActiveTab},
        {"Ctrl+L", false, XK_l, opensTheCommandBar},
        {"Ctrl+Shift+S", true, XK_s, togglesTheSidebar},
        {"Ctrl+Shift+S again", true, XK_s, togglesTheSidebar},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        Seen before = seen();
        if (row.shift)
            KeyInput::press(window, {XK_Control_L, XK_Shift_L, row.key});
        else
            KeyInput::press(window, {XK_Control_L, row.key});
        EXPECT_TRUE(runUntil([&] { return row.change(before, seen()); }))
            << testing::PrintToString(before) << " became " << testing::PrintToString(seen());
        // Once, and nothing else follows.
        drainMainLoop();
        // Checked again once the loop is empty, since a second reaction to the same press, such as
        // two back calls, could arrive after the wait has passed.
        EXPECT_TRUE(row.change(before, seen()))
            << testing::PrintToString(before) << " became " << testing::PrintToString(seen());
    }
}
} // namespace
