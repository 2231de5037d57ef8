#pragma once

#include "Models/Spaces/Profile.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/TransitionRowBox.h"
#include "Views/Sidebar/SelectionGlide.h"

#include <optional>
#include <vector>

class ProfileManager;
class WindowState;

// A column of space rows, one per space by id: `LiquidSpaceRow`s in the full sidebar,
// `CompactDot`s in the compact one. A change of the list keeps the rows of the spaces that stay
// (their hover, an open menu) and only a change of look makes them again. The rows of a reorderable
// list (the ungrouped spaces) are reordered by dragging one onto another, and glide to their new
// places in the drop's spring. The list's rows share one glide of the selection marks.
class SpaceRowList : public TransitionRowBox {
public:
    static constexpr Motion reorderSpring = Motion::spring(0.25, 0.8);

    enum class Reordering { none, byDrag };
    SpaceRowList(ProfileManager& profiles, WindowState& window, Reordering reordering = Reordering::none);

    void show(const std::vector<Profile>& spaces, bool compact);
    // The row of the space; none when it is not listed.
    Gtk::Widget* rowOf(const Uuid& id) const { return m_rows.rowOf(id); }
    std::vector<Gtk::Widget*> rows() const { return m_rows.rows(); }
    const SelectionGlide& glide() const { return m_glide; }
    // Whether the marks glide or a row is on its way to its place.
    bool moving() const;

private:
    // The row lit now follows the selection: the marks glide to it from the row lit before.
    void followSelection();

    ProfileManager& m_profiles;
    WindowState& m_window;
    Reordering m_reordering;
    bool m_compact = false;
    SelectionGlide m_glide;
    ListReconciler<Profile, Uuid> m_rows;
};
