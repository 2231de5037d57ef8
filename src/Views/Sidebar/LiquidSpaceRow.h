#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"
#include "Views/Sidebar/SelectionGlide.h"
#include "Views/Sidebar/SpaceMenu.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <optional>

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
//
// Its looks move: what the pointer changes in the hover spring, what the selection changes in the
// selection spring (the highlight in and out, the avatar growing into its glow's square and the
// rows below moving down, the name brightening, the border and the shadow taking the accent).
// The lit background, the glow and the orb glide in from the row of its list lit before.
class LiquidSpaceRow : public Surface {
public:
    static constexpr Motion hoverSpring = Motion::spring(0.3, 0.75);
    static constexpr Motion selectionSpring = SelectionGlide::motion;

    // The row takes its list's glide for its selection marks; a row alone has none.
    LiquidSpaceRow(const Uuid& id, ProfileManager& profiles, WindowState& window,
                   SelectionGlide* glide = nullptr);

    const Uuid& spaceID() const { return m_id; }
    bool selected() const { return m_selected; }
    // Selected and awake: the row shows its selection marks.
    bool lit() const { return m_lit; }
    bool hovered() const { return m_hovered; }

    // How much of the lit background, the glow and the orb shows here: whole while they glide in,
    // none once they glided on to another row, else as far as the row is lit.
    double markOpacity() const;
    // How much of the hovered background shows.
    double highlight() const { return std::clamp(m_highlight.value(), 0.0, 1.0); }
    // How much of the badge shows.
    double badgeOpacity() const { return std::clamp(m_badgeShown.value(), 0.0, 1.0); }
    // Whether any of its looks is on its way.
    bool moving() const;
    // Where its marks show now, in the list's points (on their way in, where they are then).
    SelectionGlide::Marks shownMarks(Gtk::Widget& list);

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
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    // Reads the space and the window, and sends each look where they put it along the motion.
    void refresh(Motion motion);
    void spaceChanged();
    void windowChanged();
    // Draws the looks as far as they have come.
    void restyle();
    void glideMoved();
    // A part of `of`, a mark at rest at `own` in its points: where it shows while the marks glide
    // in from `start` (in the list's points), in the same points; none while they do not glide in.
    std::optional<graphene_rect_t> glided(const graphene_rect_t& start, Gtk::Widget& of,
                                          const graphene_rect_t& own);
    graphene_point_t shiftOf(const graphene_rect_t& start, Gtk::Widget& of, const graphene_rect_t& own);

    Uuid m_id;
    ProfileManager& m_profiles;
    WindowState& m_window;
    SelectionGlide* m_glide;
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
    bool m_sleeping = false;
    Gdk::RGBA m_accent;
    // Lit (the selection marks), hovered (the highlight) and the badge shown, each 0 to 1.
    Animator m_marks{*this};
    Animator m_highlight{*this};
    Animator m_badgeShown{*this};
    // The glide was into or from this row at its last step.
    bool m_inGlide = false;
};
