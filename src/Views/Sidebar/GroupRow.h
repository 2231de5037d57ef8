#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Animator.h"

#include <giomm/menu.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>

class ContextMenu;
class ProfileManager;
class TransitionBin;
class SpaceRowList;
class SymbolView;
class WindowState;

// One group in the sidebar: in the full look a header (chevron, the group's symbol, its name and
// its member count) that folds and unfolds the group, then, while unfolded, the rows of its
// member spaces; in the compact look the members' dots alone. Unfolding is view state, never
// stored; it starts unfolded. The header's context menu renames the group in place (its name
// turns into a field that Return commits) or deletes it, which ungroups its spaces. The row keeps
// its group's id and draws the current record; what it holds of its own (folded, an open rename
// field and its text) lasts across changes elsewhere.
class GroupRow : public Gtk::Box {
public:
    static constexpr Motion foldMotion = Motion::easeInOut(0.2);

    GroupRow(const Uuid& id, ProfileManager& profiles, WindowState& window);

    const Uuid& groupID() const { return m_id; }
    bool expanded() const { return m_expanded; }
    void toggle();

    // The context menu's items ("group.rename", "group.delete" on the row).
    void startRename();
    void deleteGroup();
    // Return in the field: a name that is not all white space becomes the group's, trimmed; any
    // other keeps the old one. The field closes either way.
    void commitRename();
    bool renaming() const { return m_renaming; }

    // The header's menu as it is built when it opens.
    static Glib::RefPtr<Gio::Menu> menu();
    // Opens the header's menu at the point of the header. The menu is the row's child, which the
    // row's layout places again as the row moves.
    void openMenu(double x, double y);
    ContextMenu* popover() const { return m_popover; }

    Gtk::Button& header() { return *m_header; }
    const Gtk::Label& name() const { return *m_name; }
    Gtk::Entry& renameField() { return *m_renameField; }
    const Gtk::Label& count() const { return *m_count; }
    const SymbolView& symbol() const { return *m_symbol; }
    SpaceRowList& members() { return *m_members; }
    const SymbolView& chevron() const { return *m_chevron; }
    // Whether the fold is on its way.
    bool moving() const;

private:
    void refresh();
    // Fills the field with the stored name and puts the focus in it.
    void showRenameField();

    Uuid m_id;
    ProfileManager& m_profiles;
    WindowState& m_window;
    bool m_expanded = true;
    bool m_renaming = false;
    // The header was shown at the last refresh; a rename field shown again starts afresh.
    bool m_headerShown = false;
    // The header button, with the rename field laid over its name: inside the button the field
    // would lose its clicks to the button's.
    Gtk::Overlay* m_headerArea;
    Gtk::Button* m_header;
    SymbolView* m_chevron;
    SymbolView* m_symbol;
    Gtk::Label* m_name;
    Gtk::Entry* m_renameField;
    Gtk::Label* m_count;
    SpaceRowList* m_members;
    // The members come and go in it.
    TransitionBin* m_fold;
    // The chevron's turn: 1 unfolded, 0 folded.
    Animator m_turn{*this, 1};
    ContextMenu* m_popover = nullptr;
};
