#include "Views/Window/SidebarPlaceholder.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Material.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

SidebarPlaceholder::SidebarPlaceholder(ProfileManager& profiles, SelectedProfile selected,
                                       SwitchProfile onSwitchProfile)
    : m_profiles(profiles), m_selected(std::move(selected)), m_onSwitchProfile(std::move(onSwitchProfile)) {
    set_name("SidebarView");
    setShape(Squircle(18));
    setFills({Material::ultraThin});
    setClipsChild(true);
    m_rows.set_margin_top(48);
    m_rows.set_margin_start(8);
    m_rows.set_margin_end(8);
    setChild(&m_rows);
    m_profiles.changed.connect(sigc::mem_fun(*this, &SidebarPlaceholder::refresh));
    refresh();
}

SidebarPlaceholder::~SidebarPlaceholder() {
    setChild(nullptr);
}

void SidebarPlaceholder::refresh() {
    while (auto* row = m_rows.get_first_child())
        m_rows.remove(*row);
    auto selected = m_selected();
    for (const auto& profile : m_profiles.profiles()) {
        auto* label = Gtk::make_managed<Gtk::Label>();
        label->set_text(profile.name);
        label->set_ellipsize(Pango::EllipsizeMode::END);
        label->set_xalign(0);
        auto* row = Gtk::make_managed<Gtk::Button>();
        row->set_child(*label);
        row->add_css_class("flat");
        row->set_sensitive(!profile.isSleeping);
        if (selected == profile.id)
            row->add_css_class("mivo-selected");
        Uuid id = profile.id;
        row->signal_clicked().connect([this, id] { m_onSwitchProfile(id); });
        m_rows.append(*row);
    }
}
