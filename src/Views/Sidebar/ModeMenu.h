#pragma once

#include "Views/Kit/Motion.h"

#include <giomm/menu.h>
#include <giomm/simpleactiongroup.h>
#include <gtkmm/menubutton.h>

class ContextMenu;
class WindowState;

// The ellipsis menu of the sidebar's header: it lists the sidebar modes, Expanded, Compact and
// Overlay, in that order, each with its symbol and unmarked, and choosing one sets the window's
// sidebar mode, which the sidebar and the window then show in the menu's ease. The button toggles
// the kit's context menu.
class ModeMenu : public Gtk::MenuButton {
public:
    // A new mode comes in this ease.
    static constexpr Motion motion = Motion::easeInOut(0.2);

    explicit ModeMenu(WindowState& window);

    const Glib::RefPtr<Gio::Menu>& menu() const { return m_menu; }
    ContextMenu& contextMenu() const { return *m_popover; }
    // The items' actions, "mode" with the mode's raw text.
    const Glib::RefPtr<Gio::SimpleActionGroup>& actions() const { return m_actions; }
    // Chooses the item of the mode's raw text, as a click on it does.
    void choose(const Glib::ustring& rawMode);

private:
    WindowState& m_window;
    Glib::RefPtr<Gio::Menu> m_menu;
    Glib::RefPtr<Gio::SimpleActionGroup> m_actions;
    ContextMenu* m_popover;
};
