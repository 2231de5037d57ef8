#pragma once

#include "Models/Spaces/Profile.h"
#include "Views/Kit/ListReconciler.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>

class GroupRow;
class ProfileManager;
class SpaceRowList;
class WindowState;

// The sidebar's list of spaces: one group row per group in the manager's order, then, in the
// full look, the "UNGROUPED" heading when there are groups and ungrouped spaces both, the rows of
// the spaces filed in no group that exists, and the "New Group" button. Group rows and space rows
// are kept by id across changes.
class SpaceList : public Gtk::Box {
public:
    SpaceList(ProfileManager& profiles, WindowState& window);

    GroupRow* groupRow(const Uuid& id) const { return m_groupRows.rowOf(id); }
    std::vector<GroupRow*> groupRows() const { return m_groupRows.rows(); }
    SpaceRowList& ungrouped() { return *m_ungrouped; }
    const Gtk::Widget& ungroupedHeading() const { return *m_heading; }
    Gtk::Button& newGroupButton() { return *m_newGroup; }

private:
    void refresh();

    ProfileManager& m_profiles;
    WindowState& m_window;
    Gtk::Box m_groups{Gtk::Orientation::VERTICAL, 1};
    ListReconciler<ProfileGroup, Uuid, GroupRow> m_groupRows;
    Gtk::Widget* m_heading;
    SpaceRowList* m_ungrouped;
    Gtk::Button* m_newGroup;
};
