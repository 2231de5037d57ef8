/*
 * Shows the spaces as a column of buttons, rebuilt whole from the profile manager's list. A
 * profile change always rebuilds it; a window change does so only when the selection differs from
 * m_marked, which refresh records. A click just asks the window to switch, and the mark moves at
 * the next rebuild.
 */
#include "Views/Window/SidebarPlaceholder.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Material.h"
#include "Views/State/WindowState.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

SidebarPlaceholder::SidebarPlaceholder(ProfileManager& profiles, WindowState& window)
    : m_profiles(profiles), m_window(window) {
    set_name("SidebarView");
    setShape(Squircle(18));
    setFills({Material::ultraThin});
    setClipsChild(true);
    m_rows.set_margin_top(48);
    m_rows.set_margin_start(8);
    m_rows.set_margin_end(8);
    setChild(&m_rows);
    m_profiles.changed.connect(sigc::mem_fun(*this, &SidebarPlaceholder::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &SidebarPlaceholder::windowChanged));
    refresh();
}

SidebarPlaceholder::~SidebarPlaceholder() {
    // m_rows is a member and is destroyed before the base class, so it is detached first.
    setChild(nullptr);
}

void SidebarPlaceholder::windowChanged() {
    // Only the selection shows here; the rows stay while a click on one starts the switch.
    if (m_window.selectedProfileID() != m_marked)
        refresh();
}

void SidebarPlaceholder::refresh() {
    while (auto* row = m_rows.get_first_child())
        m_rows.remove(*row);
    m_marked = m_window.selectedProfileID();
    for (const auto& profile : m_profiles.profiles()) {
        auto* label = Gtk::make_managed<Gtk::Label>();
        label->set_text(profile.name);
        label->set_ellipsize(Pango::EllipsizeMode::END);
        label->set_xalign(0);
        auto* row = Gtk::make_managed<Gtk::Button>();
        row->set_child(*label);
        row->add_css_class("flat");
        // A sleeping space keeps its row, but the row cannot be clicked.
        row->set_sensitive(!profile.isSleeping);
        if (m_marked == profile.id)
            row->add_css_class("mivo-selected");
        // The click comes long after the loop, so the handler keeps its own copy of the id, not a
        // reference into the list.
        Uuid id = profile.id;
        row->signal_clicked().connect([this, id] { m_window.switchTo(id); });
        m_rows.append(*row);
    }
}
