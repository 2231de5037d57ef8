#pragma once

#include "AppFixture.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Canvas/TabViewStack.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/WebView/BrowserWebView.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"
#include "support/WidgetTree.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The application on stored spaces whose tabs show pages of the loopback server, as a user finds
// it after picking one of them in the sidebar.
class ShownSpaceFixture : public AppFixture, public WidgetTree {
protected:
    // A space to store, with one tab per path of the server, the first one active.
    Uuid storeSpace(const std::string& name, const std::vector<std::string>& paths) {
        Profile space;
        space.id = Uuid::random();
        space.name = name;
        space.icon = "globe";
        space.tintColorHex = "#7B5CFA";
        for (const auto& path : paths)
            space.savedTabs.push_back({Uuid::random(), server.url(path), ""});
        if (!space.savedTabs.empty())
            space.activeTabId = space.savedTabs.front().id;
        spaces.push_back(space);
        return space.id;
    }

    // Stores the spaces and shows the main window on them, every page loaded.
    MainWindow& launch() {
        home.preferences().setData(ProfileManager::storageKey, *ProfileCoding::encodeProfiles(spaces));
        window = &activate();
        for (const auto& space : spaces)
            for (const auto& tab : canvasOf(space.id).viewModel()->tabs())
                EXPECT_TRUE(runUntil([&, address = tab->url()->string()] {
                    WebKitWebView* view = canvasOf(space.id).tabViews().viewOf(*tab)->webView();
                    const char* shown = webkit_web_view_get_uri(view);
                    return shown && address == shown && !webkit_web_view_is_loading(view);
                }));
        return *window;
    }

    // Waits until the space's canvas is the one shown.
    void waitShown(const Uuid& id) {
        ASSERT_TRUE(runUntil([&] {
            auto* canvas = window->contentView().canvas(id);
            return window->windowState().selectedProfileID() == id && canvas &&
                   window->contentView().canvasStack().shownChild() == canvas;
        }));
        settle();
    }

    // Picks the space as the sidebar does and waits until its canvas is shown.
    void pick(const Uuid& id) {
        window->windowState().switchTo(id);
        waitShown(id);
    }

    // Serves "/field": a page whose focused text field writes what is typed into its title,
    // "empty" until then.
    void serveTypingPage() {
        server.page("/field",
                    "<title>empty</title><input id=f autofocus oninput='document.title=this.value'>");
    }
    std::string pageTitle(const Uuid& id) {
        const char* title = webkit_web_view_get_title(activePage(id));
        return title ? title : "";
    }

    FloatingWebCanvas& canvasOf(const Uuid& id) {
        return dynamic_cast<FloatingWebCanvas&>(*window->contentView().canvas(id));
    }
    WebKitWebView* activePage(const Uuid& id) { return canvasOf(id).tabViews().activeView()->webView(); }

    // The shown row of the space in the sidebar.
    LiquidSpaceRow* sidebarRow(const std::string& name) {
        LiquidSpaceRow* found = nullptr;
        walk(window->contentView(), [&](Gtk::Widget& widget) {
            auto* row = dynamic_cast<LiquidSpaceRow*>(&widget);
            if (!found && row && std::string(row->name().get_text()) == name && row->is_drawable())
                found = row;
        });
        return found;
    }

    // Lets the window draw a few frames, so every change so far is laid out.
    void settle() { ASSERT_TRUE(drawFrames(*window)); }

    // Where the widget lies in the window; empty when it is not drawn.
    std::optional<graphene_rect_t> boundsOf(Gtk::Widget& widget) {
        graphene_rect_t bounds;
        if (!widget.is_drawable() ||
            !gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(window->gobj()), &bounds))
            return std::nullopt;
        return bounds;
    }

    LoopbackServer server;
    std::vector<Profile> spaces;
    MainWindow* window = nullptr;
};
