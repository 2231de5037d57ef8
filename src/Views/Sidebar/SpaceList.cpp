/*
 * Stacks the group rows, the heading, the ungrouped spaces and the button for a new group, and
 * keeps them in step with the space manager and the window. The fixed parts are built once in the
 * constructor; refresh then reconciles the group rows, passes on the current ungrouped spaces and
 * adapts visibility and margins to the mode. Changes from either source lead to the same refresh,
 * which needs all parts in place.
 */
#include "Views/Sidebar/SpaceList.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/State/WindowState.h"

#include <gtkmm/label.h>

// Group rows are matched by the group's id. A new row is given that id and the two shared objects,
// not the group's record, and both must outlive the list.
SpaceList::SpaceList(ProfileManager& profiles, WindowState& window)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 1), m_profiles(profiles), m_window(window),
      m_groupRows(m_groups, {
                                .key = [](const ProfileGroup& group) { return group.id; },
                                .make =
                                    [this](const ProfileGroup& group) {
                                        return Gtk::make_managed<GroupRow>(group.id, m_profiles, m_window);
                                    },
                            }) {
    set_name("SpaceList");
    set_margin_top(4);

    auto* heading = Gtk::make_managed<Gtk::Label>();
    heading->set_name("UngroupedHeading");
    heading->set_text("UNGROUPED");
    heading->add_css_class("mivo-sidebar-subheading");
    heading->set_xalign(0);
    heading->set_margin_start(14);
    heading->set_margin_end(14);
    heading->set_margin_top(8);
    heading->set_margin_bottom(2);
    m_heading = heading;

    // This list is created with reordering by drag, which works on spaces outside any group.
    m_ungrouped = Gtk::make_managed<SpaceRowList>(profiles, window, SpaceRowList::Reordering::byDrag);
    m_ungrouped->set_name("UngroupedSpaces");

    m_newGroup = Gtk::make_managed<Gtk::Button>();
    m_newGroup->set_name("NewGroupButton");
    m_newGroup->add_css_class("mivo-borderless");
    m_newGroup->set_margin_start(8);
    m_newGroup->set_margin_end(8);
    m_newGroup->set_margin_top(6);
    // The button's look comes from this surface inside it, which carries the fill, the hairline
    // and the rounded shape.
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(7));
    face->setFills({white(0.025)});
    face->setHairline(Hairline{0.5, Gradient::solid(white(0.04))});
    face->setClipsChild(true);
    auto* label = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    label->set_halign(Gtk::Align::CENTER);
    label->set_margin_top(7);
    label->set_margin_bottom(7);
    label->append(*Gtk::make_managed<SymbolView>("folder.badge.plus", symbolPixels(9), white(0.2)));
    auto* text = Gtk::make_managed<Gtk::Label>();
    text->set_text("New Group");
    text->add_css_class("mivo-new-group");
    label->append(*text);
    face->setChild(label);
    m_newGroup->set_child(*face);
    // The click creates no group itself; it only asks the window to present the form for one.
    m_newGroup->signal_clicked().connect([this] { m_window.present(Presentation::addGroup); });

    // The order of these calls is the order on screen, from top to bottom.
    append(m_groups);
    append(*m_heading);
    append(*m_ungrouped);
    append(*m_newGroup);

    // Both signals are needed: groups and spaces come from the manager, but the compact mode comes
    // from the window.
    m_profiles.changed.connect(sigc::mem_fun(*this, &SpaceList::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &SpaceList::refresh));
    refresh();
}

void SpaceList::refresh() {
    bool compact = m_window.sidebarMode() == SidebarMode::compact;
    m_groupRows.reconcile(m_profiles.groups());
    // A space whose group is gone, or whose group list failed to load, is listed here.
    auto unfiled = m_profiles.unfiledProfiles();
    // The heading separates ungrouped spaces from groups, so it needs both. With two groups and
    // three ungrouped spaces it shows; with no groups, or with every space filed, it is hidden, as
    // it is in compact mode.
    m_heading->set_visible(!compact && !m_profiles.groups().empty() && !unfiled.empty());
    // The spaces stay listed in compact mode, and the row list is told the mode so that it can
    // adapt, while the heading and the button disappear.
    m_ungrouped->show(unfiled, compact);
    m_newGroup->set_visible(!compact);
    set_margin_start(compact ? 3 : 4);
    set_margin_end(compact ? 3 : 4);
}
