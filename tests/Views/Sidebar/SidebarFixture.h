#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/State/WindowState.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/SimulatedInput.h"
#include "support/StoredSpace.h"
#include "support/TempHome.h"
#include "support/WidgetTree.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline ProfileGroup sidebarGroup(const std::string& name, const std::string& icon = "folder.fill") {
    return {Uuid::random(), name, icon, true};
}

// The sidebar on the real space manager, app state and window state of a temporary home, shown
// in a window at the width its mode gives it, with the application stylesheet and no animations.
class SidebarFixture : public testing::Test, public WidgetTree {
protected:
    SidebarFixture() { Gtk::Settings::get_default()->property_gtk_enable_animations() = false; }
    ~SidebarFixture() override {
        close();
        window.destroy();
        drainMainLoop();
    }

    // Takes the sidebar and the window's state down, as a closed window does.
    void close() {
        window.unset_child();
        sidebar.reset();
        state.reset();
        profiles.reset();
    }

    // Stores the spaces and groups (the groups' stored text when given instead), then opens the
    // sidebar on them.
    void launch(const std::vector<Profile>& spaces, const std::vector<ProfileGroup>& groups = {},
                const std::optional<std::string>& groupsText = std::nullopt) {
        if (!spaces.empty())
            home.preferences().setData(ProfileManager::storageKey, *ProfileCoding::encodeProfiles(spaces));
        if (groupsText)
            home.preferences().setData(ProfileManager::groupsKey, *groupsText);
        else if (!groups.empty())
            home.preferences().setData(ProfileManager::groupsKey, *ProfileCoding::encodeGroups(groups));
        else
            home.preferences().remove(ProfileManager::groupsKey);
        profiles = std::make_unique<ProfileManager>(home.preferences(), stores);
        state = std::make_unique<WindowState>(*profiles, appState, downloads);
        sidebar = std::make_unique<SidebarView>(SidebarServices{*profiles, appState}, *state);
        state->changed.connect([this] { fitWidth(); });
        fitWidth();
        installApplicationStylesheet(window.get_display());
        // The root view gives the sidebar its width; the window does not shrink to it.
        sidebar->set_halign(Gtk::Align::START);
        window.set_child(*sidebar);
        window.set_default_size(-1, 820);
        window.present();
        // Driven through the controllers: the display's real pointer passes through the window.
        if (auto surface = window.get_surface(); surface && !realPointer) {
            cairo_region_t* none = cairo_region_create();
            gdk_surface_set_input_region(surface->gobj(), none);
            cairo_region_destroy(none);
        }
        ASSERT_TRUE(runUntil([&] { return window.get_mapped() && sidebar->get_width() > 0; }));
    }

    void fitWidth() {
        sidebar->set_size_request(static_cast<int>(SidebarModes::width(state->sidebarMode())), -1);
    }

    void setMode(SidebarMode mode) {
        state->setSidebarMode(mode);
        int wanted = static_cast<int>(SidebarModes::width(mode));
        EXPECT_TRUE(runUntil([&] { return sidebar->get_width() == wanted; })) << sidebar->get_width();
    }

    // Selects the space through the window's switch and waits until it is applied.
    void pick(const Uuid& id) {
        state->switchTo(id);
        ASSERT_TRUE(runUntil([&] { return state->selectedProfileID() == id; }));
    }

    const Profile* record(const Uuid& id) const {
        for (const auto& p : profiles->profiles())
            if (p.id == id)
                return &p;
        return nullptr;
    }
    std::vector<Profile> stored() {
        return ProfileCoding::decodeProfiles(*home.preferences().data(ProfileManager::storageKey)).value();
    }

    // Shown: the widget and every container up to the root are visible.
    static bool shown(const Gtk::Widget& widget) {
        for (const Gtk::Widget* w = &widget; w; w = w->get_parent())
            if (!w->get_visible())
                return false;
        return true;
    }
    // The texts of every label shown under the widget.
    static std::vector<std::string> texts(Gtk::Widget& root) {
        std::vector<std::string> found;
        walk(root, [&](Gtk::Widget& widget) {
            if (auto* label = dynamic_cast<Gtk::Label*>(&widget); label && shown(*label))
                found.push_back(label->get_text());
        });
        return found;
    }

    template <typename C> static C* controller(Gtk::Widget& widget, int button = 0) {
        return SimulatedInput::controller<C>(widget, button);
    }
    // A single primary click released on the widget's click gesture.
    static void click(Gtk::Widget& widget) { SimulatedInput::click(widget, GDK_BUTTON_PRIMARY); }
    static void hover(Gtk::Widget& widget, bool inside) { SimulatedInput::hover(widget, inside); }
    static bool press(Gtk::Widget& widget) { return SimulatedInput::press(widget); }

    // Tests of the real pointer let it reach the window.
    bool realPointer = false;
    GtkmmStarted started;
    TempHome home;
    EngineDataStores stores{home.dirs()};
    AppState appState{home.preferences()};
    DownloadManager downloads;
    std::unique_ptr<ProfileManager> profiles;
    std::unique_ptr<WindowState> state;
    std::unique_ptr<SidebarView> sidebar;
    Gtk::Window window;
};
