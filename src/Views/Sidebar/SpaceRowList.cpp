/*
 * Shows spaces as a column of rows through a reconciler, which calls back here for a space's id,
 * for a new row and for whether an existing row still fits. The look is shared state that the last
 * two callbacks read.
 */
#include "Views/Sidebar/SpaceRowList.h"

#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceDrag.h"

SpaceRowList::SpaceRowList(ProfileManager& profiles, WindowState& window, Reordering reordering)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 1), m_profiles(profiles), m_window(window),
      m_reordering(reordering),
      m_rows(*this, {
                        .key = [](const Profile& space) { return space.id; },
                        .make = [this](const Profile& space) -> Gtk::Widget* {
                            Gtk::Widget* row = nullptr;
                            if (m_compact)
                                row = Gtk::make_managed<CompactDot>(space.id, m_profiles, m_window);
                            else
                                row = Gtk::make_managed<LiquidSpaceRow>(space.id, m_profiles, m_window);
                            // Attached once, as the row is made, so a row that is kept doesn't get
                            // it twice.
                            if (m_reordering == Reordering::byDrag)
                                SpaceDrag::attach(*row, space.id, m_profiles);
                            return row;
                        },
                        .fits =
                            [this](const Gtk::Widget& row, const Profile&) {
                                // A full row gives false, which equals the look only while it
                                // isn't compact; after a change of look no old row fits.
                                return (dynamic_cast<const CompactDot*>(&row) != nullptr) == m_compact;
                            },
                    }) {}

void SpaceRowList::show(const std::vector<Profile>& spaces, bool compact) {
    // Set before reconciling, since the callbacks read it during that call.
    m_compact = compact;
    m_rows.reconcile(spaces);
}
