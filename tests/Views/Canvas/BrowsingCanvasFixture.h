#pragma once

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Canvas/TabStrip.h"
#include "Views/Canvas/TabViewStack.h"
#include "Views/WebView/WebViewFixture.h"
#include "Views/Window/NotificationCenter.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>

#include <functional>
#include <vector>

// Canvases of real spaces, with the real managers, shown side by side in the fixture's window.
class BrowsingCanvasFixture : public WebViewFixture {
protected:
    BrowsingCanvasFixture() {
        server.page("/ads.txt", "", "text/plain");
        // Layers come and go at once, not over a transition.
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
    }
    ~BrowsingCanvasFixture() override {
        for (auto& canvas : canvases)
            shelf->remove(*canvas);
        canvases.clear();
        drainMainLoop();
    }

    // A space restored with one tab per address (the first active) and its canvas.
    FloatingWebCanvas& openCanvas(const std::vector<std::string>& addresses,
                                  const std::string& name = "Work") {
        Profile space = makeSpace();
        space.name = name;
        space.tintColorHex = "#7B5CFA";
        for (const auto& address : addresses)
            space.savedTabs.push_back({Uuid::random(), address, ""});
        if (!space.savedTabs.empty())
            space.activeTabId = space.savedTabs.front().id;
        auto list = std::make_shared<BrowserViewModel>(space);
        canvases.push_back(std::make_unique<FloatingWebCanvas>(space, list, canvasServices));
        FloatingWebCanvas& canvas = *canvases.back();
        shelf->append(canvas);
        for (const auto& tab : list->tabs()) {
            if (tab->url()) {
                EXPECT_TRUE(waitForUri(canvas.tabViews().viewOf(*tab)->webView(), tab->url()->string()));
            }
        }
        return canvas;
    }

    static void collect(Gtk::Widget& root, const std::string& name, std::vector<Gtk::Widget*>& found) {
        if (root.get_name() == Glib::ustring(name))
            found.push_back(&root);
        for (Gtk::Widget* child = root.get_first_child(); child; child = child->get_next_sibling())
            collect(*child, name, found);
    }
    static std::vector<Gtk::Widget*> findAll(Gtk::Widget& root, const std::string& name) {
        std::vector<Gtk::Widget*> found;
        collect(root, name, found);
        return found;
    }
    static Gtk::Widget* find(Gtk::Widget& root, const std::string& name) {
        auto found = findAll(root, name);
        return found.empty() ? nullptr : found.front();
    }
    // Clicks a button the way a user's click ends: its clicked signal.
    static void click(Gtk::Widget* widget) {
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
    AdBlockManager adBlock{home.preferences(), home.dirs(), Clock::system(), server.url("/ads.txt")};
    NotificationCenter notifications;
    CanvasServices canvasServices{services, vault, downloadList, extensionManager, adBlock, notifications};
    std::vector<std::unique_ptr<FloatingWebCanvas>> canvases;
};
