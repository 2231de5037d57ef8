#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Surface.h"
#include "Views/Sidebar/SpaceMenu.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

class LiquidOrb;
class ProfileManager;
class SpaceAvatar;
class StatusDot;
class SymbolView;
class WindowState;

// The row of one space in the full sidebar: its tinted avatar, its name over a status line
// (Sleeping, Persistent or Incognito), a sleep or wake badge while the row is hovered or selected,
// and a highlight in the space's accent while it is selected and awake. A click on an awake
// space's row opens it through the window's switch; the context menu opens, regroups, sleeps,
// wakes and deletes it. The row keeps its space's id and draws the current record.
class LiquidSpaceRow : public Surface {
public:
    LiquidSpaceRow(const Uuid& id, ProfileManager& profiles, WindowState& window);

    const Uuid& spaceID() const { return m_id; }
    bool selected() const { return m_selected; }
    // Selected and awake: the row shows its selection marks.
    bool lit() const { return m_lit; }
    bool hovered() const { return m_hovered; }

    // A single click on the row, as the pointer gives it.
    void click();
    // Opens the context menu at the point of the row.
    void openMenu(double x, double y);
    SpaceMenu& menu() { return m_menu; }

    const SpaceAvatar& avatar() const { return *m_avatar; }
    const Gtk::Label& name() const { return *m_name; }
    const Gtk::Label& status() const { return *m_status; }
    const StatusDot& statusDot() const { return *m_statusDot; }
    const LiquidOrb& orb() const { return *m_orb; }
    Gtk::Button& badge() { return *m_badge; }
    const SymbolView& badgeSymbol() const { return *m_badgeSymbol; }

protected:
    void size_allocate_vfunc(int width, int height, int baseline) override;

private:
    void refresh();
    void windowChanged();

    Uuid m_id;
    ProfileManager& m_profiles;
    WindowState& m_window;
    SpaceMenu m_menu;
    SpaceAvatar* m_avatar;
    Gtk::Label* m_name;
    LiquidOrb* m_orb;
    StatusDot* m_statusDot;
    Gtk::Label* m_status;
    Gtk::Button* m_badge;
    SymbolView* m_badgeSymbol;
    bool m_selected = false;
    bool m_lit = false;
    bool m_hovered = false;
};
