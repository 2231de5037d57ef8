#pragma once

#include "Platform/Uuid.h"

#include <giomm/menu.h>
#include <giomm/simpleactiongroup.h>

#include <string>

class ChildHost;
class ContextMenu;
class ProfileManager;
class WindowState;

// The context menu of a space's row: Open, Move to Group (None, then every group), Sleep or
// Wake, Delete. It is built afresh each time it opens, so it lists the groups as they are then;
// its actions ("space.open", "space.move" with a group id or "" for none, "space.sleep",
// "space.delete") live on the row and read the space's current record when they run. The menu is
// a child of the row, a kit container, which lets it go with its other children; the row's layout
// places it again whenever the row is allocated, so an open menu stays by a row that moves. It is
// the kit's context menu: symbols beside the items, Delete in the destructive red.
class SpaceMenu {
public:
    // The row sets its own child before the menu first opens: setting it lets every child go.
    SpaceMenu(ChildHost& row, ProfileManager& profiles, WindowState& window, const Uuid& id);
    SpaceMenu(const SpaceMenu&) = delete;
    SpaceMenu& operator=(const SpaceMenu&) = delete;

    // The menu for the space as it is now; none once the space is gone.
    static Glib::RefPtr<Gio::Menu> build(const ProfileManager& profiles, const Uuid& id);
    // A text from outside as a menu label: menu labels make a mnemonic of a "_", so each is doubled.
    static std::string menuLabel(const std::string& text);

    // Opens the menu pointing at the point of the row.
    void popup(double x, double y);
    // The menu shown now or last; none before it first opened.
    ContextMenu* popover() const { return m_popover; }

private:
    ChildHost& m_row;
    ProfileManager& m_profiles;
    WindowState& m_window;
    Uuid m_id;
    ContextMenu* m_popover = nullptr;
};
