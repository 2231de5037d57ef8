#pragma once

#include "Models/Spaces/Profile.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/TransitionRowBox.h"
#include "Views/Sidebar/SelectionGlide.h"

#include <optional>
#include <utility>
#include <vector>

class CompactDot;
class LiquidSpaceRow;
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
    // The row or dot of the space; none when it is not listed.
    Gtk::Widget* rowOf(const Uuid& id) const;
    // The rows or the dots, in the list's order.
    std::vector<Gtk::Widget*> rows() const;
    // The row of the space in the full look; none when it is not listed or the list is compact.
    LiquidSpaceRow* spaceRow(const Uuid& id) const { return m_rows.rowOf(id); }
    // The dot of the space in the compact look; none when it is not listed or the list is full.
    CompactDot* dot(const Uuid& id) const { return m_dots.rowOf(id); }
    // Whether the marks glide or a row is on its way to its place.
    bool moving() const;

private:
    // The row lit now follows the selection: the marks glide to it from the row lit before.
    void followSelection();
    // Lets the row be dragged onto another to reorder, where the list reorders.
    void attachDrag(Gtk::Widget& row, const Uuid& id);

    ProfileManager& m_profiles;
    WindowState& m_window;
    Reordering m_reordering;
    bool m_compact = false;
    SelectionGlide m_glide;
    // The rows of one look; the other look's list is empty.
    ListReconciler<Profile, Uuid, LiquidSpaceRow> m_rows;
    ListReconciler<Profile, Uuid, CompactDot> m_dots;
    // A row taken out may ask for a list again while the rows change; the last asked is shown.
    bool m_showing = false;
    std::optional<std::pair<std::vector<Profile>, bool>> m_asked;
};
