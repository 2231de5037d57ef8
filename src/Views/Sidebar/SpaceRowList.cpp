#include "Views/Sidebar/SpaceRowList.h"

#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/LiquidSpaceRow.h"

SpaceRowList::SpaceRowList(ProfileManager& profiles, WindowState& window)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 1), m_profiles(profiles), m_window(window),
      m_rows(*this, {
                        .key = [](const Profile& space) { return space.id; },
                        .make = [this](const Profile& space) -> Gtk::Widget* {
                            if (m_compact)
                                return Gtk::make_managed<CompactDot>(space.id, m_profiles, m_window);
                            return Gtk::make_managed<LiquidSpaceRow>(space.id, m_profiles, m_window);
                        },
                        .fits =
                            [this](const Gtk::Widget& row, const Profile&) {
                                return (dynamic_cast<const CompactDot*>(&row) != nullptr) == m_compact;
                            },
                    }) {}

void SpaceRowList::show(const std::vector<Profile>& spaces, bool compact) {
    m_compact = compact;
    m_rows.reconcile(spaces);
}
