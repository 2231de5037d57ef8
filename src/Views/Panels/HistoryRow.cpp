#include "Views/Panels/HistoryRow.h"

#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"

#include <giomm/menu.h>
#include <giomm/simpleactiongroup.h>
#include <gtkmm/gestureclick.h>

HistoryRow::HistoryRow() : Gtk::Box(Gtk::Orientation::HORIZONTAL, 10) {
    set_name("HistoryRow");
    add_css_class("mivo-history-row");
    auto* mark = Gtk::make_managed<SymbolView>("clock", 10, Gdk::RGBA(1, 1, 1, 0.2));
    mark->set_size_request(18, -1);
    append(*mark);

    auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    lines->set_hexpand(true);
    lines->set_valign(Gtk::Align::CENTER);
    m_title = makeTextLine("HistoryRowTitle", "mivo-history-title");
    m_url = makeTextLine("HistoryRowURL", "mivo-history-url");
    lines->append(*m_title);
    lines->append(*m_url);
    append(*lines);

    m_time = Gtk::make_managed<Gtk::Label>();
    m_time->set_name("HistoryRowTime");
    m_time->add_css_class("mivo-history-time");
    append(*m_time);

    auto actions = Gio::SimpleActionGroup::create();
    actions->add_action("open", [this] { openRequested.emit(); });
    actions->add_action("copy", [this] { copyRequested.emit(); });
    actions->add_action("delete", [this] { deleteRequested.emit(); });
    // The prefix must match the "row." in the menu's action names. The popover is parented to this
    // row, so its items find the group by looking up the widget tree.
    insert_action_group("row", actions);

    auto secondary = Gtk::GestureClick::create();
    secondary->set_button(GDK_BUTTON_SECONDARY);
    secondary->signal_pressed().connect([this](int, double x, double y) { openMenu(x, y); });
    add_controller(secondary);
}

HistoryRow::~HistoryRow() {
    // A popover attached with set_parent isn't released by the box as an appended child is, so it
    // has to be detached before the row is finalized.
    if (m_menu)
        m_menu->unparent();
}

void HistoryRow::show(const HistoryEntry& entry, const std::string& time) {
    m_entryID = entry.id;
    // An untitled visit shows its address on both lines, so the title line isn't left blank.
    m_title->set_text(entry.title.empty() ? entry.url : entry.title);
    m_url->set_text(entry.url);
    m_time->set_text(time);
}

void HistoryRow::openMenu(double x, double y) {
    auto menu = Gio::Menu::create();
    auto actions = Gio::Menu::create();
    actions->append_item(ContextMenu::item("Open", "row.open"));
    actions->append_item(ContextMenu::item("Copy URL", "row.copy"));
    menu->append_section(actions);
    // Set apart from the others, as it cannot be undone.
    auto destructive = Gio::Menu::create();
    destructive->append_item(ContextMenu::destructive(ContextMenu::item("Delete", "row.delete", "trash")));
    menu->append_section(destructive);
    if (!m_menu) {
        m_menu = Gtk::make_managed<ContextMenu>();
        m_menu->set_name("HistoryRowMenu");
        m_menu->set_parent(*this);
    }
    m_menu->setMenu(menu);
    m_menu->popupAt(x, y);
}
