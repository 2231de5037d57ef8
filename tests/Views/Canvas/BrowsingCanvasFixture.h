#pragma once

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/AppState.h"
#include "PageShown.h"
#include "Platform/Engine/ContentFilterStore.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Canvas/TabStrip.h"
#include "Views/Canvas/TabViewStack.h"
#include "Views/Kit/MountedStack.h"
#include "Views/Kit/SharedPanel.h"
#include "Views/State/NotificationCenter.h"
#include "Views/State/WindowState.h"
#include "Views/WebView/CanvasFixture.h"
#include "Views/Window/WindowPresenter.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <functional>
#include <vector>

// Canvases of real spaces, with the real managers, shown side by side in the fixture's window,
// which presents what their window state asks for, or mounted in one stack as the root view
// mounts them. They are managed and go with the window.
class BrowsingCanvasFixture : public CanvasFixture {
protected:
    BrowsingCanvasFixture() { server.page("/ads.txt", "", "text/plain"); }
    ~BrowsingCanvasFixture() override {
        removeShown();
        canvases.clear();
        drainMainLoop();
    }

    // Canvases opened from now on are mounted in one stack, every one hidden until shown.
    void mountCanvases() {
        stack = Gtk::make_managed<MountedStack>();
        show(*stack);
    }
    // Shows the mounted canvas (none hides them all), and it takes the focus, as on a switch of
    // spaces.
    void showOnly(FloatingWebCanvas* canvas) {
        stack->setShownChild(canvas);
        stack->focusShown();
    }

    // A space of the space manager restored with one tab per address (the first active) and its
    // canvas, once its pages are shown (or at once, without waiting for them).
    FloatingWebCanvas& openCanvas(const std::vector<std::string>& addresses, const std::string& name = "Work",
                                  bool waitUntilLoaded = true) {
        profiles.addProfile(name, "", true, "globe", std::nullopt, "#7B5CFA");
        Profile space = profiles.profiles().back();
        for (const auto& address : addresses)
            space.savedTabs.push_back({Uuid::random(), address, ""});
        if (!space.savedTabs.empty())
            space.activeTabId = space.savedTabs.front().id;
        profiles.updateProfile(space);
        auto list = std::make_shared<BrowserViewModel>(space);
        canvases.push_back(Gtk::make_managed<FloatingWebCanvas>(space.id, list, canvasServices, windowState,
                                                                downloadsPanel));
        FloatingWebCanvas& canvas = *canvases.back();
        if (stack)
            stack->placeRow(canvas, stack->get_last_child());
        else
            shelf->append(canvas);
        for (const auto& tab : list->tabs()) {
            if (tab->url() && waitUntilLoaded) {
                EXPECT_TRUE(waitUntilShown(canvas.tabViews().viewOf(*tab)->webView(), tab->url()->string()));
            }
        }
        return canvas;
    }

    // Clicks a button the way a user's click ends: its clicked signal.
    static void clickButton(Gtk::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        GtkWidget* target = widget->gobj();
        // A menu button is clicked on the toggle button inside it.
        if (GTK_IS_MENU_BUTTON(target))
            target = gtk_widget_get_first_child(target);
        ASSERT_TRUE(GTK_IS_BUTTON(target));
        g_signal_emit_by_name(target, "clicked");
    }
    Gtk::Widget* focus() const { return window->get_focus(); }
    static bool holds(Gtk::Widget& widget, Gtk::Widget* focus) {
        return focus && (focus == &widget || focus->is_ancestor(widget));
    }

    ExtensionManager extensionManager{home.preferences()};
    FarmExtensionManager farmExtensions{home.preferences()};
    ContentFilterStore filterStore{home.dirs().cacheDir() + "/content-filters"};
    AdBlockManager adBlock{home.preferences(), home.dirs(), Clock::system(), server.url("/ads.txt"),
                           filterStore};
    NotificationCenter notifications;
    CanvasServices canvasServices{profiles,         services, vault,        downloadList,
                                  extensionManager, adBlock,  notifications};
    AppState appState{home.preferences()};
    WindowState windowState{profiles, appState, downloadList};
    SharedPanel downloadsPanel;
    WindowPresenter presenter{
        *window,
        windowState,
        {downloadsPanel},
        {extensionManager, downloadList, settings, history, vault, profiles, farmExtensions}};
    std::vector<FloatingWebCanvas*> canvases;
    MountedStack* stack = nullptr;
};
