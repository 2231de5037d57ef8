#include "Views/Sidebar/SpaceRowList.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceActions.h"
#include "Views/Sidebar/SpaceDrag.h"
#include "Views/State/WindowState.h"

SpaceRowList::SpaceRowList(ProfileManager& profiles, WindowState& window, Reordering reordering)
    : TransitionRowBox(Gtk::Orientation::VERTICAL, 1), m_profiles(profiles), m_window(window),
      m_reordering(reordering), m_glide(*this,
                                        [this](const Uuid& id) -> std::optional<SelectionGlide::Marks> {
                                            auto* row = dynamic_cast<LiquidSpaceRow*>(rowOf(id));
                                            if (!row || !row->is_drawable())
                                                return std::nullopt;
                                            return row->shownMarks(*this);
                                        }),
      m_rows(static_cast<RowHost&>(*this),
             {
                 .key = [](const Profile& space) { return space.id; },
                 .make = [this](const Profile& space) -> Gtk::Widget* {
                     Gtk::Widget* row = nullptr;
                     if (m_compact)
                         row = Gtk::make_managed<CompactDot>(space.id, m_profiles, m_window);
                     else
                         row = Gtk::make_managed<LiquidSpaceRow>(space.id, m_profiles, m_window, &m_glide);
                     if (m_reordering == Reordering::byDrag)
                         SpaceDrag::attach(
                             *row, space.id, m_profiles,
                             [this](const std::function<void()>& move) { withMotion(reorderSpring, move); });
                     return row;
                 },
                 .fits =
                     [this](const Gtk::Widget& row, const Profile&) {
                         return (dynamic_cast<const CompactDot*>(&row) != nullptr) == m_compact;
                     },
             }) {
    // Connected before any row is made, so the glide sets off before the rows take the selection.
    m_window.changed.connect(sigc::mem_fun(*this, &SpaceRowList::followSelection));
}

void SpaceRowList::show(const std::vector<Profile>& spaces, bool compact) {
    m_compact = compact;
    m_rows.reconcile(spaces);
    followSelection();
}

bool SpaceRowList::moving() const {
    if (m_glide.moving())
        return true;
    for (auto* row : rows())
        if (TransitionBin* bin = binOf(*row); bin && bin->moving())
            return true;
    return false;
}

void SpaceRowList::followSelection() {
    std::optional<Uuid> lit;
    const auto& selected = m_window.selectedProfileID();
    if (!m_compact && selected && rowOf(*selected))
        if (const Profile* space = SpaceActions::current(m_profiles, *selected); space && !space->isSleeping)
            lit = *selected;
    m_glide.follow(lit);
}
