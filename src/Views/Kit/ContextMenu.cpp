/*
 * Shows a menu model one page at a time in a single column of rows. `showPage` rebuilds that
 * column for the menu or a submenu, filling `m_rows` (all rows, the way back included) and
 * `m_items` (the model entries behind them), which are numbered separately. Keys and pointer both
 * light rows through `select` and act on them through `pick`. Rebuilding a page discards its rows,
 * so whatever is needed from a row or its entry has to be copied out beforehand.
 */
#include "Views/Kit/ContextMenu.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/separator.h>

#include <algorithm>

namespace {
constexpr int symbolPixels = 13;

// An attribute of the item, of the type where one is given; empty where it has none.
Glib::VariantBase attribute(const Glib::RefPtr<Gio::MenuModel>& model, int index, const char* name,
                            const GVariantType* type) {
    // The call hands over a reference, which the wrapper takes as its own; an absent attribute
    // gives a wrapper around null, so callers test `gobj()` before casting.
    return Glib::VariantBase(g_menu_model_get_item_attribute_value(model->gobj(), index, name, type));
}

std::string stringAttribute(const Glib::RefPtr<Gio::MenuModel>& model, int index, const char* name) {
    auto value = attribute(model, index, name, G_VARIANT_TYPE_STRING);
    if (!value.gobj())
        return {};
    return Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(value).get().raw();
}

// Looks into sections, since they share the page and its symbol column, but not into submenus,
// which become pages of their own.
bool hasSymbols(const Glib::RefPtr<Gio::MenuModel>& model) {
    for (int i = 0; i < model->get_n_items(); ++i) {
        if (auto section = model->get_item_link(i, Gio::MenuModel::Link::SECTION)) {
            if (hasSymbols(section))
                return true;
        } else if (!stringAttribute(model, i, ContextMenu::symbolAttribute).empty()) {
            return true;
        }
    }
    return false;
}
} // namespace

ContextMenuRow::ContextMenuRow(Role role, const Glib::ustring& label, const std::string& symbol,
                               bool destructive, bool symbolColumn)
    : Gtk::Box(Gtk::Orientation::HORIZONTAL, 8), m_role(role), m_symbol(symbol), m_destructive(destructive) {
    set_name("ContextMenuRow");
    add_css_class("mivo-menu-row");
    if (destructive)
        add_css_class("destructive");
    // Needed for `select`, which moves the keyboard focus to the lit row.
    set_focusable(true);
    Gdk::RGBA tone = destructive ? Palette::systemRed.rgba() : white(0.85);
    if (!symbol.empty() || symbolColumn) {
        // Without a symbol of its own the row keeps the column, so the texts line up.
        auto* mark = Gtk::make_managed<SymbolView>(symbol, symbolPixels, tone);
        // Opacity 0 hides the mark but keeps its width, which hiding the widget would give up.
        mark->set_opacity(symbol.empty() ? 0 : 1);
        mark->set_valign(Gtk::Align::CENTER);
        append(*mark);
    }
    m_label = Gtk::make_managed<Gtk::Label>();
    m_label->set_text_with_mnemonic(label);
    m_label->set_xalign(0);
    m_label->set_hexpand(true);
    m_label->set_ellipsize(Pango::EllipsizeMode::END);
    m_label->set_max_width_chars(40);
    append(*m_label);
    if (role == Role::submenu) {
        auto* chevron = Gtk::make_managed<SymbolView>("chevron.right", 9, white(0.5));
        chevron->set_valign(Gtk::Align::CENTER);
        append(*chevron);
    }
}

void ContextMenuRow::setSelected(bool selected) {
    if (selected)
        add_css_class("selected");
    else
        remove_css_class("selected");
}

Glib::RefPtr<Gio::MenuItem> ContextMenu::item(const Glib::ustring& label, const Glib::ustring& action,
                                              const std::string& symbol,
                                              const std::optional<Glib::ustring>& target) {
    auto made = Gio::MenuItem::create(label, "");
    // The target is stored as a string variant of its own, so its text needs no quoting inside an
    // action name.
    if (target)
        made->set_action_and_target(action, Glib::Variant<Glib::ustring>::create(*target));
    else
        made->set_action(action);
    if (!symbol.empty())
        made->set_attribute_value(symbolAttribute, Glib::Variant<Glib::ustring>::create(symbol));
    return made;
}

Glib::RefPtr<Gio::MenuItem> ContextMenu::destructive(Glib::RefPtr<Gio::MenuItem> item) {
    item->set_attribute_value(destructiveAttribute, Glib::Variant<bool>::create(true));
    return item;
}

ContextMenu::ContextMenu() {
    set_name("ContextMenu");
    add_css_class("mivo-context-menu");
    set_has_arrow(false);
    set_child(m_column);
    // Ahead of the rows: a submenu takes Escape before the popover closes on it.
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    // Connected ahead of the default handler (`false`), so that the result of `pressKey` decides
    // whether the key goes further.
    keys->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType) { return pressKey(keyval); }, false);
    add_controller(keys);
    // Each opening starts from the first page with nothing lit. The keyboard's focus goes to what
    // the menu was opened on, under the pointer that opened it: given back to where it was before,
    // a key closing the menu would ring a row the pointer left.
    signal_closed().connect([this] {
        // The first page needs no rebuilding, only its selection cleared below.
        if (m_submenu)
            showPage(m_menu, {});
        select(-1);
        // An owner that cannot take the focus itself passes it to the first widget inside it that
        // can.
        if (Gtk::Widget* owner = get_parent(); owner && !owner->grab_focus())
            owner->child_focus(Gtk::DirectionType::TAB_FORWARD);
    });
}

void ContextMenu::setMenu(const Glib::RefPtr<Gio::MenuModel>& menu) {
    // Must be set before the page is shown: `showPage` takes any page other than `m_menu` for a
    // submenu.
    m_menu = menu;
    showPage(menu, {});
}

void ContextMenu::popupAt(double x, double y) {
    set_pointing_to(Gdk::Rectangle(static_cast<int>(x), static_cast<int>(y), 1, 1));
    popup();
}

ContextMenuRow* ContextMenu::selectedRow() const {
    // Covers both -1, for nothing lit, and an index past the rows.
    return m_selected >= 0 && m_selected < static_cast<int>(m_rows.size()) ? m_rows[m_selected] : nullptr;
}

// Replaces the column's content and both lists together, so row indices and item numbers belong to
// the page on show. A null page leaves the menu empty.
void ContextMenu::showPage(const Glib::RefPtr<Gio::MenuModel>& page, const Glib::ustring& title) {
    while (auto* child = m_column.get_first_child())
        m_column.remove(*child);
    m_rows.clear();
    m_items.clear();
    // Reset directly rather than through `select`, which would look up a row that has just been
    // removed.
    m_selected = -1;
    m_submenu = page != m_menu ? page : nullptr;
    if (!page)
        return;
    // A submenu's way back has its symbol: the items' texts line up with its title.
    bool symbolColumn = m_submenu || hasSymbols(page);
    if (m_submenu) {
        auto* back = Gtk::make_managed<ContextMenuRow>(ContextMenuRow::Role::back, title, "chevron.left",
                                                       false, symbolColumn);
        back->add_css_class("back");
        m_column.append(*back);
        m_rows.push_back(back);
        appendDivider();
    }
    addItems(page, symbolColumn);

    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        ContextMenuRow* row = m_rows[index];
        auto motion = Gtk::EventControllerMotion::create();
        // The index is captured by value and stays right because rows are never inserted or
        // removed singly, only rebuilt with new controllers.
        motion->signal_enter().connect([this, index](double, double) { select(index); });
        motion->signal_leave().connect([this, index] {
            // Clears only its own light: keys may have moved the selection to another row while
            // the pointer rested here.
            if (m_selected == index)
                select(-1);
        });
        row->add_controller(motion);
        auto click = Gtk::GestureClick::create();
        click->set_button(GDK_BUTTON_PRIMARY);
        click->signal_released().connect([this, row](int, double, double) { pick(*row); });
        row->add_controller(click);
    }
}

void ContextMenu::appendDivider() {
    auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL);
    line->set_name("ContextMenuDivider");
    line->add_css_class("mivo-menu-divider");
    m_column.append(*line);
}

void ContextMenu::addItems(const Glib::RefPtr<Gio::MenuModel>& model, bool symbolColumn) {
    for (int i = 0; i < model->get_n_items(); ++i) {
        if (auto section = model->get_item_link(i, Gio::MenuModel::Link::SECTION)) {
            if (section->get_n_items() == 0)
                continue;
            // A line is added only after a row, never first or straight after another line.
            // Sections of two, zero and one items give two rows, one line and one row; on a
            // submenu's page the line under the way back serves the first section too.
            if (m_column.get_last_child() && !dynamic_cast<Gtk::Separator*>(m_column.get_last_child())) {
                appendDivider();
            }
            addItems(section, symbolColumn);
            continue;
        }
        auto submenu = model->get_item_link(i, Gio::MenuModel::Link::SUBMENU);
        auto destructive = attribute(model, i, destructiveAttribute, G_VARIANT_TYPE_BOOLEAN);
        bool isDestructive =
            destructive.gobj() && Glib::VariantBase::cast_dynamic<Glib::Variant<bool>>(destructive).get();
        auto* row = Gtk::make_managed<ContextMenuRow>(
            submenu ? ContextMenuRow::Role::submenu : ContextMenuRow::Role::item,
            stringAttribute(model, i, "label"), stringAttribute(model, i, symbolAttribute), isDestructive,
            symbolColumn);
        // Counts items across all sections of the page, not positions within one model. On a
        // submenu's page the way back is row 0 and keeps item -1, so row 1 holds item 0.
        row->item = static_cast<int>(m_items.size());
        m_items.emplace_back(model, i);
        m_column.append(*row);
        m_rows.push_back(row);
    }
}

void ContextMenu::select(int index) {
    // The old row is found through `m_selected`, so it is unlit before the index changes.
    if (ContextMenuRow* old = selectedRow())
        old->setSelected(false);
    m_selected = index;
    if (ContextMenuRow* row = selectedRow()) {
        row->setSelected(true);
        row->grab_focus();
    }
}

void ContextMenu::moveSelection(int step) {
    int count = static_cast<int>(m_rows.size());
    if (count == 0)
        return;
    if (m_selected < 0)
        select(step > 0 ? 0 : count - 1);
    else
        select((m_selected + step + count) % count);
}

// Returns true for each key the menu knows, even when it has nothing to act on, so the key does
// not travel on to other handlers.
bool ContextMenu::pressKey(guint keyval) {
    ContextMenuRow* row = selectedRow();
    switch (keyval) {
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        moveSelection(1);
        return true;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        moveSelection(-1);
        return true;
    case GDK_KEY_Home:
        select(m_rows.empty() ? -1 : 0);
        return true;
    case GDK_KEY_End:
        // With no rows this is -1, which selects nothing.
        select(static_cast<int>(m_rows.size()) - 1);
        return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
    case GDK_KEY_space:
        if (row)
            pick(*row);
        return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        if (row && row->role() == ContextMenuRow::Role::submenu)
            openSubmenu(*row);
        return true;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        if (m_submenu)
            closeSubmenu();
        return true;
    case GDK_KEY_Escape:
        if (m_submenu)
            closeSubmenu();
        else
            popdown();
        return true;
    default:
        return false;
    }
}

void ContextMenu::pick(ContextMenuRow& row) {
    switch (row.role()) {
    case ContextMenuRow::Role::back:
        closeSubmenu();
        return;
    case ContextMenuRow::Role::submenu:
        openSubmenu(row);
        return;
    case ContextMenuRow::Role::item:
        break;
    }
    if (row.item < 0 || row.item >= static_cast<int>(m_items.size()))
        return;
    // Copied, not referenced: closing from a submenu's page runs the closed handler, which
    // rebuilds the first page and clears `m_items`. Action and target are read before `popdown`
    // for the same reason.
    auto [model, index] = m_items[row.item];
    std::string action = stringAttribute(model, index, "action");
    // No type is asked for, so a target of any type is passed on.
    Glib::VariantBase target = attribute(model, index, "target", nullptr);
    popdown();
    // The action may take the menu's owner, and the menu with it: nothing of it is used after.
    if (!action.empty())
        activate_action(action, target);
}

void ContextMenu::openSubmenu(ContextMenuRow& row) {
    if (row.item < 0 || row.item >= static_cast<int>(m_items.size()))
        return;
    auto [model, index] = m_items[row.item];
    auto submenu = model->get_item_link(index, Gio::MenuModel::Link::SUBMENU);
    if (!submenu)
        return;
    // `showPage` removes the row, so its number is kept first; the model above is likewise a copy
    // that outlives the cleared list.
    int from = row.item;
    showPage(submenu, stringAttribute(model, index, "label"));
    m_submenuItem = from;
    // The first of its own items, past the row that leads back.
    select(m_rows.size() > 1 ? 1 : 0);
}

void ContextMenu::closeSubmenu() {
    int from = m_submenuItem;
    showPage(m_menu, {});
    m_submenuItem = -1;
    // The rebuilt page has new row objects, so the row to light again is matched by item number,
    // not by pointer. With no match nothing is lit.
    auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [&](ContextMenuRow* row) { return row->item == from; });
    select(found != m_rows.end() ? static_cast<int>(found - m_rows.begin()) : -1);
}
