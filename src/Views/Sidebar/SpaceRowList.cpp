#include "Views/Sidebar/SpaceRowList.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceDrag.h"
#include "Views/State/WindowState.h"

namespace {
Uuid idOf(const Profile& space) {
    return space.id;
}
} // namespace

SpaceRowList::SpaceRowList(ProfileManager& profiles, WindowState& window, Reordering reordering)
    : TransitionRowBox(Gtk::Orientation::VERTICAL, 1), m_profiles(profiles), m_window(window),
      m_reordering(reordering), m_glide(*this,
                                        [this](const Uuid& id) -> std::optional<SelectionGlide::Marks> {
                                            auto* row = spaceRow(id);
                                            if (!row || !row->is_drawable())
                                                return std::nullopt;
                                            return row->shownMarks(*this);
                                        }),
      m_rows(static_cast<RowHost&>(*this),
             {
                 .key = idOf,
                 .make =
                     [this](const Profile& space) {
                         auto* row =
                             Gtk::make_managed<LiquidSpaceRow>(space.id, m_profiles, m_window, &m_glide);
                         attachDrag(*row, space.id);
                         return row;
                     },
             }),
      m_dots(static_cast<RowHost&>(*this),
             {
                 .key = idOf,
                 .make =
                     [this](const Profile& space) {
                         auto* dot = Gtk::make_managed<CompactDot>(space.id, m_profiles, m_window);
                         attachDrag(*dot, space.id);
                         return dot;
                     },
             }) {
    // Connected before any row is made, so the glide sets off before the rows take the selection.
    m_window.changed.connect(sigc::mem_fun(*this, &SpaceRowList::followSelection));
}

void SpaceRowList::attachDrag(Gtk::Widget& row, const Uuid& id) {
    if (m_reordering == Reordering::byDrag)
        SpaceDrag::attach(row, id, m_profiles,
                          [this](const std::function<void()>& move) { withMotion(reorderSpring, move); });
}

void SpaceRowList::show(const std::vector<Profile>& spaces, bool compact) {
    m_asked.emplace(spaces, compact);
    if (m_showing)
        return;
    m_showing = true;
    while (m_asked) {
        auto [shown, inCompact] = std::move(*m_asked);
        m_asked.reset();
        m_compact = inCompact;
        // The leaving look's rows go first, so the new look's are placed in an empty list.
        const std::vector<Profile> none;
        if (m_compact) {
            m_rows.reconcile(none);
            m_dots.reconcile(shown);
        } else {
            m_dots.reconcile(none);
            m_rows.reconcile(shown);
        }
    }
    m_showing = false;
    followSelection();
}

Gtk::Widget* SpaceRowList::rowOf(const Uuid& id) const {
    if (auto* row = spaceRow(id))
        return row;
    return dot(id);
}

std::vector<Gtk::Widget*> SpaceRowList::rows() const {
    std::vector<Gtk::Widget*> all;
    for (auto* row : m_rows.rows())
        all.push_back(row);
    for (auto* dot : m_dots.rows())
        all.push_back(dot);
    return all;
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
        if (const Profile* space = m_profiles.profile(*selected); space && !space->isSleeping)
            lit = *selected;
    m_glide.follow(lit);
}
