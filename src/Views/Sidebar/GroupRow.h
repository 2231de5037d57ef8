#pragma once

#include "Platform/Uuid.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

class ProfileManager;
class SpaceRowList;
class SymbolView;
class WindowState;

// One group in the sidebar: in the full look a header (chevron, the group's symbol, its name and
// its member count) that folds and unfolds the group, then, while unfolded, the rows of its
// member spaces; in the compact look the members' dots alone. Unfolding is view state, never
// stored; it starts unfolded. The row keeps its group's id and draws the current record.
class GroupRow : public Gtk::Box {
public:
    GroupRow(const Uuid& id, ProfileManager& profiles, WindowState& window);

    const Uuid& groupID() const { return m_id; }
    bool expanded() const { return m_expanded; }
    void toggle();

    Gtk::Button& header() { return *m_header; }
    const Gtk::Label& name() const { return *m_name; }
    const Gtk::Label& count() const { return *m_count; }
    const SymbolView& symbol() const { return *m_symbol; }
    SpaceRowList& members() { return *m_members; }

private:
    void refresh();

    Uuid m_id;
    ProfileManager& m_profiles;
    WindowState& m_window;
    bool m_expanded = true;
    Gtk::Button* m_header;
    SymbolView* m_chevron;
    SymbolView* m_symbol;
    Gtk::Label* m_name;
    Gtk::Label* m_count;
    SpaceRowList* m_members;
};
