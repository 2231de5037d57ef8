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
// controller on every window, windows made later included, and on every popover of those windows
// once it is shown (a popover takes its keys itself; they never pass through its window). A
// matched shortcut is consumed (no entry or page sees it) and its handler runs on a later turn
// of the main queue. Destroying the monitor removes its controllers; a shortcut queued before
// then is dropped.
class ShortcutMonitor : public sigc::trackable {
public:
    ShortcutMonitor(Gtk::Application& application, ShortcutHandler& handler);
    ~ShortcutMonitor();
    ShortcutMonitor(const ShortcutMonitor&) = delete;
    ShortcutMonitor& operator=(const ShortcutMonitor&) = delete;

private:
    void watch(Gtk::Window* window);
    void forget(Gtk::Window* window);
    void popoverShown(GtkWidget* popover);
    void addController(Gtk::Widget& widget);
    bool onKeyPressed(guint keyval, guint keycode, Gdk::ModifierType state);

    Gtk::Application& m_application;
    ShortcutHandler& m_handler;
    std::vector<Glib::RefPtr<Gtk::EventControllerKey>> m_controllers;
    sigc::connection m_windowAdded;
    sigc::connection m_windowRemoved;
    guint m_mapSignal = 0;
    gulong m_mapHook = 0;
    LifeToken m_life;
};
