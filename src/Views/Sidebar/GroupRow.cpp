/*
 * Builds a foldable group header over a list of member spaces, and redraws both from the current
 * records whenever the profiles or the window change. All state ends up in refresh(), which finds
 * the group by id, collects its members and sets what is visible. Folding runs beside it on two
 * animations with the same motion, the chevron's turn and the bin around the members. A rename
 * goes from startRename() through refresh(), which shows and fills the field, to commitRename(),
 * which stores the name and closes it.
 */
#include "Views/Sidebar/GroupRow.h"

#include "Models/Spaces/NameRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Sidebar/SpaceRowList.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/State/WindowState.h"

#include <giomm/simpleactiongroup.h>
#include <gtk/gtk.h>
#include <gtkmm/gestureclick.h>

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
    // m_turn starts at 1 and has not changed yet, so the unfolded angle is set by hand. Later
    // values scale it: halfway through a fold, 0.5 gives 0.125 of a turn.
    m_chevron->setTurn(0.25);
    m_turn.changed.connect([this] { m_chevron->setTurn(0.25 * m_turn.value()); });
    m_chevron->set_valign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>("folder.fill", symbolPixels(9), white(0.22));
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_name = Gtk::make_managed<Gtk::Label>();
    m_name->set_name("GroupRowName");
    m_name->add_css_class("mivo-group-name");
    m_name->set_ellipsize(Pango::EllipsizeMode::END);
    m_name->set_xalign(0);
    m_name->set_hexpand(true);
    m_renameField = Gtk::make_managed<Gtk::Entry>();
    m_renameField->set_name("GroupRenameField");
    m_renameField->add_css_class("mivo-group-rename");
    m_renameField->set_placeholder_text("Group Name");
    m_renameField->set_has_frame(false);
    m_renameField->set_hexpand(true);
    // The field is given only the width of the name, which can be short, so its own wish for width
    // is kept small.
    m_renameField->set_width_chars(1);
    m_renameField->set_visible(false);
    // Only Return ends a rename: leaving the field or Escape keep it open with its text.
    m_renameField->signal_activate().connect(sigc::mem_fun(*this, &GroupRow::commitRename));
    m_count = Gtk::make_managed<Gtk::Label>();
    m_count->set_name("GroupRowCount");
    m_count->add_css_class("mivo-group-count");
    line->append(*m_chevron);
    line->append(*m_symbol);
    line->append(*m_name);
    line->append(*m_count);
    m_header->set_child(*line);
    m_headerArea = Gtk::make_managed<Gtk::Overlay>();
    m_headerArea->set_child(*m_header);
    m_headerArea->add_overlay(*m_renameField);
    // The field takes the name's place, the name's width and its own height.
    m_headerArea->signal_get_child_position().connect(
        [this](Gtk::Widget* child, Gdk::Rectangle& place) {
            graphene_rect_t bounds;
            // Returning false leaves the overlay's default placement, for another child or when
            // the name's bounds can't be worked out.
            if (child != m_renameField ||
                !gtk_widget_compute_bounds(GTK_WIDGET(m_name->gobj()), GTK_WIDGET(m_headerArea->gobj()),
                                           &bounds))
                return false;
            int minimum = 0, natural = 0, ignored = 0;
            m_renameField->measure(Gtk::Orientation::VERTICAL, -1, minimum, natural, ignored, ignored);
            // The field may be taller than the name, so it is centred on the name's middle. With a
            // name 16 high at y 6 and a field needing 24, the middle is 14, the height 24 and the
            // top 14 - 12 = 2. The width is kept at 1 or more for a name with no room.
            int height = std::max(minimum, static_cast<int>(bounds.size.height));
            place = Gdk::Rectangle(static_cast<int>(bounds.origin.x),
                                   static_cast<int>(bounds.origin.y + bounds.size.height / 2 - height / 2.0),
                                   std::max(1, static_cast<int>(bounds.size.width)), height);
            return true;
        },
        false);
    m_header->signal_clicked().connect(sigc::mem_fun(*this, &GroupRow::toggle));
    auto secondary = Gtk::GestureClick::create();
    secondary->set_button(GDK_BUTTON_SECONDARY);
    secondary->signal_pressed().connect([this](int, double x, double y) {
        double rx = x, ry = y;
        // The gesture reports the point within the header, while the menu is a child of the row
        // and needs it in the row's coordinates.
        m_header->translate_coordinates(*this, x, y, rx, ry);
        openMenu(rx, ry);
    });
    m_header->add_controller(secondary);

    auto actions = Gio::SimpleActionGroup::create();
    actions->add_action("rename", sigc::mem_fun(*this, &GroupRow::startRename));
    actions->add_action("delete", sigc::mem_fun(*this, &GroupRow::deleteGroup));
    // The prefix given here and the action names above make up "group.rename" and "group.delete",
    // the names menu() uses; the two places must agree.
    insert_action_group("group", actions);

    m_members = Gtk::make_managed<SpaceRowList>(profiles, window);
    m_fold = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::fade, foldMotion);
    m_fold->setCollapses(Gtk::Orientation::VERTICAL);
    m_fold->setChild(m_members);
    append(*m_headerArea);
    append(*m_fold);

    m_profiles.changed.connect(sigc::mem_fun(*this, &GroupRow::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &GroupRow::refresh));
    refresh();
}

void GroupRow::toggle() {
    m_expanded = !m_expanded;
    m_turn.animateTo(m_expanded ? 1 : 0, foldMotion);
    m_fold->setShown(m_expanded);
    refresh();
}

bool GroupRow::moving() const {
    return m_turn.moving() || m_fold->moving();
}

void GroupRow::startRename() {
    if (m_renaming)
        return; // the field keeps what was typed
    m_renaming = true;
    refresh();
}

void GroupRow::deleteGroup() {
    m_profiles.removeGroup(m_id);
}

void GroupRow::commitRename() {
    if (!m_renaming)
        return;
    // Cleared before the update, because updateGroup() leads to refresh(), which would otherwise
    // keep the field open.
    m_renaming = false;
    auto name = acceptedName(m_renameField->get_text().raw());
    const ProfileGroup* group = m_profiles.group(m_id);
    if (name && group) {
        // The stored record is const here, so a copy is changed and handed back; its other fields
        // go back as they were.
        ProfileGroup renamed = *group;
        renamed.name = *name;
        m_profiles.updateGroup(renamed); // refreshes
    }
    // A refused name causes no update, so this call is what closes the field in that case.
    refresh();
    // The field that had the focus is now hidden, so the focus goes to the header, unless the
    // compact look hides that as well.
    if (m_headerArea->get_visible())
        m_header->grab_focus();
}

Glib::RefPtr<Gio::Menu> GroupRow::menu() {
    auto menu = Gio::Menu::create();
    auto first = Gio::Menu::create();
    first->append_item(ContextMenu::item("Rename Group", "group.rename"));
    menu->append_section(first);
    auto last = Gio::Menu::create();
    last->append_item(ContextMenu::destructive(ContextMenu::item("Delete Group", "group.delete", "trash")));
    menu->append_section(last);
    return menu;
}

void GroupRow::openMenu(double x, double y) {
    // The popover is made at the first opening and kept; its menu model is set afresh at each one.
    if (!m_popover) {
        m_popover = Gtk::make_managed<ContextMenu>();
        m_popover->set_name("GroupMenu");
        m_popover->set_parent(*this);
    }
    m_popover->setMenu(menu());
    m_popover->popupAt(x, y);
}

void GroupRow::showRenameField() {
    if (const ProfileGroup* group = m_profiles.group(m_id))
        m_renameField->set_text(group->name);
    m_renameField->grab_focus();
}

void GroupRow::refresh() {
    const ProfileGroup* group = m_profiles.group(m_id);
    if (!group)
        return; // gone; the list takes the row away
    bool compact = m_window.sidebarMode() == SidebarMode::compact;
    std::vector<Profile> members;
    for (const auto& space : m_profiles.profiles())
        if (space.groupID == m_id)
            members.push_back(space);

    // Read before the visibility changes below. The field's own flag stays true while its parent
    // is hidden, so m_headerShown is needed too: a rename left open through the compact look
    // counts as not shown on the way back, and its text is filled in again.
    bool fieldWasShown = m_renameField->get_visible() && m_headerShown;
    m_headerArea->set_visible(!compact);
    m_symbol->set_visible(!group->icon.empty());
    // A group without an icon hides the symbol, which keeps its previous picture unseen.
    if (!group->icon.empty())
        m_symbol->setSymbol(group->icon);
    m_name->set_text(group->name);
    // Hidden, the name keeps its room for the field over it.
    m_name->set_opacity(m_renaming ? 0 : 1);
    m_renameField->set_visible(m_renaming);
    m_count->set_text(std::to_string(members.size()));
    // Folded in the full look, a group keeps its dots hidden in the compact one too.
    m_members->show(members, compact);
    // Updated only after fieldWasShown has used the previous value. The field is also visible by
    // now, as it must be to take the focus in showRenameField().
    m_headerShown = !compact;

    // A field that comes into sight (a rename begun, the full look back) starts from the stored
    // name; one that stays keeps its text.
    if (m_renaming && !compact && !fieldWasShown)
        showRenameField();
}
