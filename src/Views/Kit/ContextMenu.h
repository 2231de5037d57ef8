#pragma once

#include <giomm/menuitem.h>
#include <giomm/menumodel.h>
#include <glibmm/variant.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/popover.h>

#include <optional>
#include <string>
#include <vector>

class SymbolView;

// One row of a context menu: its symbol and its text, a chevron where it opens a submenu.
class ContextMenuRow : public Gtk::Box {
public:
    enum class Role { item, submenu, back };

    ContextMenuRow(Role role, const Glib::ustring& label, const std::string& symbol, bool destructive,
                   bool symbolColumn);

    Role role() const { return m_role; }
    // The text as shown, mnemonic marks taken out.
    Glib::ustring text() const { return m_label->get_text(); }
    const std::string& symbol() const { return m_symbol; }
    bool destructive() const { return m_destructive; }
    bool selected() const { return has_css_class("selected"); }
    void setSelected(bool selected);

    // The item it stands for on its page of the menu.
    int item = -1;

private:
    Role m_role;
    std::string m_symbol;
    bool m_destructive;
    Gtk::Label* m_label;
};

// A context menu drawn by the browser, since the toolkit's own menus draw neither item symbols
// nor a destructive red: a popover of rows, each a symbol and a text, in sections set apart by
// lines, a submenu opening in the menu's place with a row that leads back. What it lists is a menu
// model, built by its owner when the menu opens, read as the toolkit's menus read one: each
// item's label (a "_" marks a mnemonic, so outside text has each one doubled), its action and
// target (found from the menu's parent upwards, where the owner put them), and two attributes of
// its own: a system symbol name and a destructive mark, drawn in the system red. A pick closes
// the menu, then runs the item's action. Keys: Up and Down move through the rows, Return or
// Space picks, Right or Return opens a submenu, Left or Escape goes back from one, Escape closes
// the menu. The pointer lights the row under it.
class ContextMenu : public Gtk::Popover {
public:
    static constexpr const char* symbolAttribute = "mivo-symbol";
    static constexpr const char* destructiveAttribute = "mivo-destructive";

    // An item of the label running the action, with the target where given, and the symbol.
    static Glib::RefPtr<Gio::MenuItem> item(const Glib::ustring& label, const Glib::ustring& action,
                                            const std::string& symbol = {},
                                            const std::optional<Glib::ustring>& target = std::nullopt);
    // Marks the item as one that destroys what it acts on.
    static Glib::RefPtr<Gio::MenuItem> destructive(Glib::RefPtr<Gio::MenuItem> item);

    ContextMenu();

    // Lists the model from its first page.
    void setMenu(const Glib::RefPtr<Gio::MenuModel>& menu);
    const Glib::RefPtr<Gio::MenuModel>& menu() const { return m_menu; }
    // Opens pointing at the point of its parent.
    void popupAt(double x, double y);

    // The rows of the page shown, in order; the lines between sections are not rows.
    const std::vector<ContextMenuRow*>& rows() const { return m_rows; }
    // The row lit by the keys or the pointer; none at first.
    ContextMenuRow* selectedRow() const;
    // Whether a submenu is shown in the menu's place.
    bool inSubmenu() const { return static_cast<bool>(m_submenu); }

    // A key, as the menu's key controller takes it: whether it was the menu's.
    bool pressKey(guint keyval);
    // Picks the row: opens its submenu, goes back, or closes the menu and runs its action.
    void pick(ContextMenuRow& row);

private:
    void showPage(const Glib::RefPtr<Gio::MenuModel>& page, const Glib::ustring& title);
    void addItems(const Glib::RefPtr<Gio::MenuModel>& model, bool symbolColumn);
    void appendDivider();
    void select(int index);
    void moveSelection(int step);
    void openSubmenu(ContextMenuRow& row);
    void closeSubmenu();

    Glib::RefPtr<Gio::MenuModel> m_menu;
    // The submenu shown and the item it came from; none while the menu itself shows.
    Glib::RefPtr<Gio::MenuModel> m_submenu;
    int m_submenuItem = -1;
    Gtk::Box m_column{Gtk::Orientation::VERTICAL, 0};
    std::vector<ContextMenuRow*> m_rows;
    // The models of the rows' items, each with its position in its model.
    std::vector<std::pair<Glib::RefPtr<Gio::MenuModel>, int>> m_items;
    int m_selected = -1;
};
