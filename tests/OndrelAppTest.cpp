#include "AppFixture.h"

#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/GOwned.h"
#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/Farm/PhoneFarmView.h"
#include "Views/Panels/AboutView.h"
#include "Views/Panels/SettingsView.h"
#include "support/LoopbackServer.h"
#include "support/WidgetTree.h"
#include "support/XDisplay.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/icontheme.h>

#include <filesystem>
#include <functional>

namespace {
// Counts regular files at every depth but not folders, so a folder made at start-up is not taken
// for a write. The root must exist, because the iterator throws on a missing one.
int filesUnder(const std::string& root) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

// Hidden toplevels stay in GTK's list, so visibility is tested as well as the title. The condition
// groups as (visible && title equal) ? 1 : 0, and only then is it added to the count.
int toplevelsTitled(const std::string& title) {
    int count = 0;
    for (auto* window : Gtk::Window::list_toplevels())
        count += window->get_visible() && std::string(window->get_title()) == title ? 1 : 0;
    return count;
}

class OndrelAppTest : public AppFixture, public testing::Test {
protected:
    // Runs the application as the process runs it, and the work once its main window is there.
    // False when it had not quit within 30 seconds.
    bool runWithWindow(const std::function<void()>& work) {
        bool timedOut = false;
        app->signal_activate().connect([&] {
            Glib::signal_timeout().connect(
                [&] {
                    if (!app->mainWindow())
                        return true;
                    work();
                    return false;
                },
                10);
        });
        auto guard = Glib::signal_timeout().connect(
            [&] {
                timedOut = true;
                app->quit();
                return false;
            },
            30000);
        char name[] = "mivo";
        char* argv[] = {name, nullptr};
        app->run(1, argv);
        guard.disconnect();
        return !timedOut;
    }
};

TEST_F(OndrelAppTest, StartUpWritesNothingBeforeTheWindowThenOneDefaultSpace) {
    // These three checks have to come before activate(), which creates the services and the window
    // and stores the default space.
    EXPECT_EQ(filesUnder(home.root()), 0) << "started, not yet activated";
    EXPECT_EQ(app->services(), nullptr);
    EXPECT_EQ(app->mainWindow(), nullptr);

    MainWindow& window = activate();
    auto& profiles = app->services()->profiles();
    ASSERT_EQ(profiles.profiles().size(), 1u);
    EXPECT_EQ(profiles.profiles().front().name, "Default");
    // Read through a reopened store, so the check rests on what was written out and not on the
    // list the running application holds.
    auto stored = home.reopenPreferences()->data(ProfileManager::storageKey);
    ASSERT_TRUE(stored);
    // The quotes belong to the search text: they match a complete JSON string, not a longer name
    // with this word in it.
    EXPECT_NE(stored->find("\"Default\""), std::string::npos);
    EXPECT_EQ(window.contentView().canvasCount(), 1u);
    // The default space has its canvas although no space is selected yet; creating a space does
    // not pick it.
    EXPECT_FALSE(window.windowState().selectedProfileID());
}

// Made once the window's first page has loaded, so the first tab's web process starts first; kept
// from then on.
TEST_F(OndrelAppTest, TheWarmUpViewIsEphemeralAndInNoWindow) {
    EXPECT_EQ(app->warmupWebView(), nullptr) << "started, not yet activated";
    activate();
    ASSERT_TRUE(runUntil([&] { return app->warmupWebView() != nullptr; }, 30));
    WebKitWebView* warmup = app->warmupWebView();
    // The session belongs to the view and is only borrowed here, so it is not released.
    WebKitNetworkSession* session = webkit_web_view_get_network_session(warmup);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(webkit_network_session_is_ephemeral(session));
    // A widget has a root only while it sits inside a toplevel, so null means that the view is in
    // no window.
    EXPECT_EQ(gtk_widget_get_root(GTK_WIDGET(warmup)), nullptr);
    // Activating again must neither replace the view nor place it in a window. The loop is drained
    // first, so that work queued by the activation has run before the pointers are compared.
    app->activate();
    drainMainLoop();
    EXPECT_EQ(app->warmupWebView(), warmup) << "kept, not made again";
    EXPECT_EQ(gtk_widget_get_root(GTK_WIDGET(warmup)), nullptr);
}

// Where the display's GL is drawn by the processor, as the test display's is, the warm-up view
// draws without it, as the phones and popups do (tabs draw through GL on every display).
TEST_F(OndrelAppTest, TheWarmUpViewDrawsAsTheDisplayAllows) {
    // A precondition for the policy expected below, which depends on how the display draws GL.
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    activate();
    ASSERT_TRUE(runUntil([&] { return app->warmupWebView() != nullptr; }, 30));
    WebKitWebView* warmup = app->warmupWebView();
    EXPECT_EQ(webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(warmup)),
              WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// The test display's GL is drawn by the processor: the window draws with the processor renderer.
TEST_F(OndrelAppTest, OnProcessorDrawnGLTheWindowDrawsWithoutIt) {
    MainWindow& window = activate();
    // GTK gives a native widget its renderer when it is realized, so this can be asked only of a
    // window that activate() has brought up. The renderer is told by its type name.
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(gtk_native_get_renderer(GTK_NATIVE(window.gobj()))), "GskCairoRenderer");
}

TEST_F(OndrelAppTest, TheTitleStripMenuAndTheIconComeWithTheWindow) {
    MainWindow& window = activate();
    auto menu = window.contentView().primaryMenu().get_menu_model();
    ASSERT_TRUE(menu);
    std::vector<std::pair<std::string, std::string>> items;
    for (int i = 0; i < menu->get_n_items(); ++i) {
        // Both start as null because the lookup leaves them untouched when an item lacks the
        // attribute. The "s" format hands back a newly allocated copy that the caller owns, which
        // is why each goes through takeText.
        gchar *label = nullptr, *action = nullptr;
        g_menu_model_get_item_attribute(menu->gobj(), i, "label", "s", &label);
        g_menu_model_get_item_attribute(menu->gobj(), i, "action", "s", &action);
        items.emplace_back(takeText(label), takeText(action));
    }
    using Items = std::vector<std::pair<std::string, std::string>>;
    // The whole list is compared, so the order, the labels, the action names and the number of
    // entries are all pinned; a new menu entry has to be added here too.
    EXPECT_EQ(
        items,
        (Items{{"About Mivo Browser", "app.about"}, {"Settings", "app.settings"}, {"Quit", "app.quit"}}));
    // The icon is found in the program's own resources, whatever is installed.
    EXPECT_TRUE(Gtk::IconTheme::get_for_display(window.get_display())->has_icon(OndrelApp::applicationID));
    EXPECT_EQ(std::string(window.get_icon_name()), OndrelApp::applicationID);
}

TEST_F(OndrelAppTest, ASecondActivationPresentsTheSameWindow) {
    MainWindow& first = activate();
    app->activate();
    drainMainLoop();
    EXPECT_EQ(app->mainWindow(), &first);
    int mainWindows = 0;
    // The application may hold windows of other kinds, so only those that really are a MainWindow
    // are counted.
    for (auto* window : app->get_windows())
        mainWindows += dynamic_cast<MainWindow*>(window) ? 1 : 0;
    EXPECT_EQ(mainWindows, 1);
    EXPECT_TRUE(first.get_visible());
}

TEST_F(OndrelAppTest, TheAboutAndSettingsActionsTwiceOpenOneOfEach) {
    MainWindow& window = activate();
    auto& appState = app->services()->appState();
    // Looks the sheet up on each call: a pointer kept from before a close could refer to a window
    // that is gone.
    auto aboutSheet = [&] { return window.presenter().sheet(Presentation::about); };
    app->activate_action("about");
    // Repeated before the main loop turns, so the second request arrives with the first one barely
    // handled and still must not open another sheet.
    app->activate_action("about");
    drainMainLoop();
    EXPECT_TRUE(appState.showAbout());
    ASSERT_NE(aboutSheet(), nullptr);
    EXPECT_EQ(toplevelsTitled(AboutView::windowTitle), 1);
    EXPECT_EQ(aboutSheet()->get_transient_for(), &window);

    // However it closes, the flag clears and the sheet can open again.
    aboutSheet()->close();
    drainMainLoop();
    EXPECT_FALSE(appState.showAbout());
    EXPECT_EQ(toplevelsTitled(AboutView::windowTitle), 0);
    app->activate_action("about");
    drainMainLoop();
    EXPECT_EQ(toplevelsTitled(AboutView::windowTitle), 1);

    app->activate_action("settings");
    // Taken between the two activations. The title count alone would still be 1 if the second
    // activation had replaced the window; comparing the pointers rules that out.
    Gtk::Window* settings = app->settingsWindow();
    app->activate_action("settings");
    drainMainLoop();
    EXPECT_EQ(app->settingsWindow(), settings);
    EXPECT_EQ(toplevelsTitled(SettingsView::windowTitle), 1);

    auto accels = [&](const char* action) { return app->get_accels_for_action(action); };
    EXPECT_EQ(accels("app.settings"), std::vector<Glib::ustring>{"<Control>comma"});
    EXPECT_EQ(accels("app.quit"), std::vector<Glib::ustring>{"<Control>q"});
}

TEST_F(OndrelAppTest, ThePhoneFarmCoversTheWindowWhileItsFlagIsSetAndItsCloseButtonClearsIt) {
    MainWindow& window = activate();
    auto& appState = app->services()->appState();
    TransitionBin& cover = window.contentView().coverLayer();
    EXPECT_FALSE(cover.get_visible());
    EXPECT_EQ(window.presenter().cover(), nullptr);

    // The browsing tab underneath keeps its page while the farm comes and goes. It is sent there
    // at once, while its first load may still be on its way to the page process.
    LoopbackServer server;
    server.page("/under", "<html><head><title>under</title></head><body></body></html>");
    auto& profiles = app->services()->profiles();
    ASSERT_FALSE(profiles.profiles().empty());
    Uuid spaceID = profiles.profiles().front().id;
    window.windowState().switchTo(spaceID);
    auto tab = profiles.viewModels().at(spaceID)->activeTab();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(runUntil([&] { return tab->webView() != nullptr; }));
    tab->load(*Url::parse(server.url("/under")));
    ASSERT_TRUE(runUntil([&] { return tab->title() == "under" && !tab->isLoading(); }))
        << "title " << tab->title() << " loading " << tab->isLoading() << " url "
        << (tab->url() ? tab->url()->string() : "none") << " hits " << server.hits("/under");

    auto farmIn = [&](Gtk::Widget* farm) { return dynamic_cast<PhoneFarmView*>(farm); };
    appState.setShowPhoneFarm(true);
    Gtk::Widget* farm = window.presenter().cover();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(std::string(farm->get_name()), "PhoneFarmView");
    EXPECT_EQ(cover.child(), farm);
    ASSERT_TRUE(runUntil([&] { return farm->get_mapped() && farm->get_width() == window.get_width(); }));
    ASSERT_TRUE(farmIn(farm));
    // A farm changed before it closes: the next one starts afresh.
    farmIn(farm)->farm().addPhone();
    farmIn(farm)->farm().togglePersistSessions();
    EXPECT_TRUE(window.contentView().canvas(spaceID)->get_mapped()) << "the canvases stay mounted";
    ASSERT_TRUE(runUntil([&] {
        Gtk::Widget* focus = window.get_focus();
        return focus && (focus == farm || focus->is_ancestor(*farm));
    })) << "keys no longer reach the page under the farm; the focus is on "
        << (window.get_focus() ? G_OBJECT_TYPE_NAME(window.get_focus()->gobj()) : "nothing");

    // Its close button clears the flag; the farm leaves and goes, and opens again on the flag.
    auto* close = WidgetTree::find<Gtk::Button>(*farm, "PhoneFarmCloseButton");
    ASSERT_NE(close, nullptr);
    close->activate();
    ASSERT_TRUE(runUntil([&] { return !appState.showPhoneFarm(); }));
    EXPECT_EQ(window.presenter().cover(), nullptr);
    ASSERT_TRUE(runUntil([&] { return cover.child() == nullptr; }));
    EXPECT_FALSE(cover.get_visible());
    window.windowState().present(Presentation::phoneFarm);
    EXPECT_TRUE(appState.showPhoneFarm());
    auto* again = farmIn(window.presenter().cover());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(cover.get_visible());
    EXPECT_EQ(again->farm().slots().size(), 2u);
    EXPECT_EQ(std::string(again->countLabel().get_text()), "2 devices");
    EXPECT_EQ(std::string(again->sessionsLabel().get_text()), "Save Sessions");

    drainMainLoop();
    EXPECT_EQ(tab->url()->string(), server.url("/under"));
    EXPECT_EQ(server.hits("/under"), 1) << "not loaded again";
}

// Run as the process runs it: the application stays up while its window is on its way, and
// closing the window quits.
TEST_F(OndrelAppTest, ClosingTheMainWindowQuitsWithTheSettingsWindowOpen) {
    bool closedMainWindow = false;
    EXPECT_TRUE(runWithWindow([&] {
        app->activate_action("settings");
        app->mainWindow()->close();
        closedMainWindow = true;
    }));
    EXPECT_TRUE(closedMainWindow);
}

// A space slept with three tabs, woken, and given five more: quitting stores the eight open ones,
// as sleeping it would, so the next start shows them.
TEST_F(OndrelAppTest, QuittingStoresTheTabsOfEveryAwakeSpace) {
    std::vector<Uuid> open;
    std::optional<Uuid> active;
    bool quitAsked = false;
    EXPECT_TRUE(runWithWindow([&] {
        ProfileManager& profiles = app->services()->profiles();
        const Uuid id = profiles.profiles().front().id;
        auto list = profiles.viewModels().at(id);
        list->addNewTab();
        list->addNewTab();
        profiles.toggleSleep(id);
        profiles.toggleSleep(id);
        list = profiles.viewModels().at(id);
        for (int i = 0; i < 5; ++i)
            list->addNewTab();
        list->tabs()[3]->setTitle("Fourth");
        list->setActiveTabId(list->tabs()[3]->id());
        for (const auto& tab : list->tabs())
            open.push_back(tab->id());
        active = list->activeTabId();
        app->activate_action("quit");
        quitAsked = true;
    }));
    ASSERT_TRUE(quitAsked);

    auto stored = home.reopenPreferences()->data(ProfileManager::storageKey);
    ASSERT_TRUE(stored);
    auto spaces = ProfileCoding::decodeProfiles(*stored);
    ASSERT_TRUE(spaces);
    ASSERT_EQ(spaces->size(), 1u);
    const Profile& space = spaces->front();
    EXPECT_FALSE(space.isSleeping);
    std::vector<Uuid> saved;
    for (const auto& tab : space.savedTabs)
        saved.push_back(tab.id);
    EXPECT_EQ(saved, open);
    ASSERT_EQ(space.savedTabs.size(), 8u);
    EXPECT_EQ(space.savedTabs[3].title, "Fourth");
    EXPECT_EQ(space.activeTabId, active);
}

// A download's save dialog belongs to the main window: titled, transient for it (so the toolkit
// does not complain of a dialog without a parent), placed over it by the window manager, and one
// of the application's windows, so its shortcuts are the window's.
TEST_F(OndrelAppTest, TheSaveDialogIsTitledAndBelongsToTheMainWindow) {
    ASSERT_TRUE(XDisplay::waitForWindowManager());
    MainWindow& window = activate();
    app->services()->savePanel().chooseDestination("report.pdf", [](auto) {});
    // The toolkit's own dialog, left unwrapped as the panel leaves it.
    GtkWindow* dialog = nullptr;
    ASSERT_TRUE(runUntil([&] {
        GListModel* toplevels = gtk_window_get_toplevels();
        for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
            auto* shown = static_cast<GtkWindow*>(g_list_model_get_item(toplevels, i));
            if (gtk_widget_get_mapped(GTK_WIDGET(shown)) && GTK_IS_FILE_CHOOSER(shown))
                dialog = shown;
            g_object_unref(shown);
        }
        return dialog != nullptr;
    }));
    EXPECT_STREQ(gtk_window_get_title(dialog), "Save Download");
    EXPECT_EQ(gtk_window_get_transient_for(dialog), GTK_WINDOW(window.gobj()));
    EXPECT_EQ(gtk_window_get_application(dialog), app->gobj());
    // Placed over the main window, not in a corner of the screen.
    Gdk::Surface& surface = *Glib::wrap(gtk_native_get_surface(GTK_NATIVE(dialog)), true);
    int width = gtk_widget_get_width(GTK_WIDGET(dialog)), height = gtk_widget_get_height(GTK_WIDGET(dialog));
    int windowX = 0, windowY = 0, dialogX = 0, dialogY = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            XDisplay::screenPosition(window, windowX, windowY);
            XDisplay::screenPosition(surface, dialogX, dialogY);
            return dialogX != 0 || dialogY != 0;
        },
        5))
        << "at the screen's corner";
    double centreX = dialogX + width / 2.0, centreY = dialogY + height / 2.0;
    EXPECT_GT(centreX, windowX);
    EXPECT_LT(centreX, windowX + window.get_width());
    EXPECT_GT(centreY, windowY);
    EXPECT_LT(centreY, windowY + window.get_height());
    // Left open: answered at once, while the toolkit still reads the folder, the toolkit would
    // show an error of its own about the cancelled reading.
}

TEST_F(OndrelAppTest, TheMainWindowKeepsItsMinimumSizeUnderTheWindowManager) {
    ASSERT_TRUE(XDisplay::waitForWindowManager());
    MainWindow& window = activate();
    EXPECT_GE(window.get_width(), ContentView::minimumWidth);
    EXPECT_GE(window.get_height(), ContentView::minimumHeight);
    // What the window manager is told, and holds the window to when the user resizes it.
    int minWidth = 0, minHeight = 0;
    // Both values start at 0 and a positive width is awaited, so hints that have not reached the
    // display yet count as not ready, not as a wrong size.
    ASSERT_TRUE(runUntil([&] {
        XDisplay::minimumSize(window, minWidth, minHeight);
        return minWidth > 0;
    }));
    EXPECT_GE(minWidth, ContentView::minimumWidth);
    EXPECT_GE(minHeight, ContentView::minimumHeight);
}
} // namespace
