#pragma once

#include "Models/Spaces/Profile.h"
#include "Views/Kit/ListReconciler.h"

#include <gtkmm/box.h>

#include <vector>

class ProfileManager;
class WindowState;

// A column of space rows, one per space by id: `LiquidSpaceRow`s in the full sidebar,
// `CompactDot`s in the compact one. A change of the list keeps the rows of the spaces that stay
// (their hover, an open menu) and only a change of look makes them again. The rows of a reorderable
// list (the ungrouped spaces) are reordered by dragging one onto another.
class SpaceRowList : public Gtk::Box {
public:
    enum class Reordering { none, byDrag };
    SpaceRowList(ProfileManager& profiles, WindowState& window, Reordering reordering = Reordering::none);

    void show(const std::vector<Profile>& spaces, bool compact);
    // The row of the space; none when it is not listed.
    Gtk::Widget* rowOf(const Uuid& id) const { return m_rows.rowOf(id); }
    std::vector<Gtk::Widget*> rows() const { return m_rows.rows(); }

private:
    ProfileManager& m_profiles;
    WindowState& m_window;
    Reordering m_reordering;
    bool m_compact = false;
    ListReconciler<Profile, Uuid> m_rows;
};
