#pragma once

#include "Platform/LifeToken.h"
#include "Views/Window/Shortcut.h"

#include <gtkmm/application.h>
#include <gtkmm/eventcontrollerkey.h>

#include <vector>

// Runs what a shortcut does.
class ShortcutHandler {
public:
    virtual ~ShortcutHandler() = default;
    virtual void perform(Shortcut shortcut) = 0;
};

// Sees every key press of the application before its windows' widgets do: one capture-phase key
// controller on every window, windows made later included. A matched shortcut is consumed (no
// entry or page sees it) and its handler runs on a later turn of the main queue. Destroying the
// monitor removes its controllers; a shortcut queued before then is dropped.
class ShortcutMonitor : public sigc::trackable {
public:
    ShortcutMonitor(Gtk::Application& application, ShortcutHandler& handler);
    ~ShortcutMonitor();
    ShortcutMonitor(const ShortcutMonitor&) = delete;
    ShortcutMonitor& operator=(const ShortcutMonitor&) = delete;

private:
    void watch(Gtk::Window* window);
    void forget(Gtk::Window* window);
    bool onKeyPressed(guint keyval, guint keycode, Gdk::ModifierType state);

    ShortcutHandler& m_handler;
    std::vector<Glib::RefPtr<Gtk::EventControllerKey>> m_controllers;
    sigc::connection m_windowAdded;
    sigc::connection m_windowRemoved;
    LifeToken m_life;
};
