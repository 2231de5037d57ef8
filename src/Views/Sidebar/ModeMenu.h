#pragma once

#include <giomm/menu.h>
#include <gtkmm/menubutton.h>

class WindowState;

// The ellipsis menu of the sidebar's header: it lists the sidebar modes, Expanded, Compact and
// Overlay, in that order and unmarked, and choosing one sets the window's sidebar mode.
class ModeMenu : public Gtk::MenuButton {
public:
    explicit ModeMenu(WindowState& window);

    const Glib::RefPtr<Gio::Menu>& menu() const { return m_menu; }
    // Chooses the item of the mode's raw text, as a click on it does.
    void choose(const Glib::ustring& rawMode);

private:
    WindowState& m_window;
    Glib::RefPtr<Gio::Menu> m_menu;
};
