/*
 * Shows one space as a tinted avatar in a button and keeps it in step with two sources. Each
 * change signal of the profile manager redraws it; one from the window does so only when this
 * space gains or loses the selection. Clicks and redraws look the space up by its id, so they work
 * on the current record and do nothing once it is gone.
 */
#include "Views/Sidebar/CompactDot.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/State/WindowState.h"

CompactDot::CompactDot(const Uuid& id, ProfileManager& profiles, WindowState& window)
    : m_id(id), m_profiles(profiles), m_window(window) {
    set_name("CompactDot");
    add_css_class("mivo-borderless");
    set_hexpand(true);
    set_margin_top(3);
    set_margin_bottom(3);
    m_avatar = Gtk::make_managed<SpaceAvatar>(SpaceAvatar::dot);
    set_child(*m_avatar);
    signal_clicked().connect(sigc::mem_fun(*this, &CompactDot::open));
    m_profiles.changed.connect(sigc::mem_fun(*this, &CompactDot::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &CompactDot::windowChanged));
    refresh();
}

void CompactDot::open() {
    const Profile* space = m_profiles.profile(m_id);
    if (!space || space->isSleeping)
        return;
    m_window.switchTo(m_id);
}

void CompactDot::windowChanged() {
    // m_selected holds the answer of the last refresh, so window changes that leave this dot's
    // selection alone cost one comparison.
    if ((m_window.selectedProfileID() == m_id) != m_selected)
        refresh();
}

void CompactDot::refresh() {
    const Profile* space = m_profiles.profile(m_id);
    if (!space)
        return;
    m_selected = m_window.selectedProfileID() == m_id;
    m_avatar->setSpace(hexToColor(space->tintColorHex), space->icon, space->isSleeping);
    // Selected, the dot takes its glow's square at once: nothing animates the compact look's
    // selection.
    m_avatar->setMarked(m_selected ? 1 : 0);
    setAccessibleName(*this, space->name);
}
