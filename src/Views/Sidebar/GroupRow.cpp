#include "Views/Sidebar/GroupRow.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/State/WindowState.h"

#include <algorithm>

GroupRow::GroupRow(const Uuid& id, ProfileManager& profiles, WindowState& window)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 0), m_id(id), m_profiles(profiles), m_window(window) {
    set_name("GroupRow");
    m_header = Gtk::make_managed<Gtk::Button>();
    m_header->set_name("GroupRowHeader");
    m_header->add_css_class("mivo-borderless");
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    line->set_margin_start(14);
    line->set_margin_end(14);
    line->set_margin_top(6);
    line->set_margin_bottom(6);
    m_chevron = Gtk::make_managed<SymbolView>("chevron.right", symbolPixels(8), white(0.18));
    m_chevron->add_css_class("mivo-group-chevron");
    m_chevron->set_valign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>("folder.fill", symbolPixels(9), white(0.22));
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_name = Gtk::make_managed<Gtk::Label>();
    m_name->set_name("GroupRowName");
    m_name->add_css_class("mivo-group-name");
    m_name->set_ellipsize(Pango::EllipsizeMode::END);
    m_name->set_xalign(0);
    m_name->set_hexpand(true);
    m_count = Gtk::make_managed<Gtk::Label>();
    m_count->set_name("GroupRowCount");
    m_count->add_css_class("mivo-group-count");
    line->append(*m_chevron);
    line->append(*m_symbol);
    line->append(*m_name);
    line->append(*m_count);
    m_header->set_child(*line);
    m_header->signal_clicked().connect(sigc::mem_fun(*this, &GroupRow::toggle));
    m_members = Gtk::make_managed<SpaceRowList>(profiles, window);
    append(*m_header);
    append(*m_members);

    m_profiles.changed.connect(sigc::mem_fun(*this, &GroupRow::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &GroupRow::refresh));
    refresh();
}

void GroupRow::toggle() {
    m_expanded = !m_expanded;
    refresh();
}

void GroupRow::refresh() {
    const auto& groups = m_profiles.groups();
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const ProfileGroup& g) { return g.id == m_id; });
    if (group == groups.end())
        return; // gone; the list takes the row away
    bool compact = m_window.sidebarMode() == SidebarMode::compact;
    std::vector<Profile> members;
    for (const auto& space : m_profiles.profiles())
        if (space.groupID == m_id)
            members.push_back(space);

    m_header->set_visible(!compact);
    if (m_expanded)
        m_chevron->add_css_class("expanded");
    else
        m_chevron->remove_css_class("expanded");
    m_symbol->set_visible(!group->icon.empty());
    if (!group->icon.empty())
        m_symbol->setSymbol(group->icon);
    m_name->set_text(group->name);
    m_count->set_text(std::to_string(members.size()));
    // Folded in the full look, a group keeps its dots hidden in the compact one too.
    m_members->set_visible(m_expanded);
    m_members->show(members, compact);
}
