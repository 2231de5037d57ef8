/*
 * Shows the manager's downloads in a list view fed by a store of entries, one per item. Each
 * change signal from the manager leads to refresh(), which first brings the store in line and then
 * swaps between the list and the empty state. Row widgets are made by the factory and lent to
 * entries as the list view needs them, so a row must not be taken as belonging to one download for
 * good.
 */
#include "Views/Panels/DownloadsView.h"

#include "Models/Downloads/DownloadManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/DownloadRow.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/listitem.h>
#include <gtkmm/listview.h>
#include <gtkmm/noselection.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>
#include <gtkmm/signallistitemfactory.h>

#include <set>

namespace {
// Setup makes a bare row widget, and bind gives it the item of the entry it is to show. One widget
// can be bound many times over its life, so whatever depends on the item belongs in bind, not in
// setup.
Glib::RefPtr<Gtk::SignalListItemFactory> rowFactory() {
    auto factory = Gtk::SignalListItemFactory::create();
    factory->signal_setup().connect(
        [](const Glib::RefPtr<Gtk::ListItem>& item) { item->set_child(*Gtk::make_managed<DownloadRow>()); });
    factory->signal_bind().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
        auto* row = dynamic_cast<DownloadRow*>(item->get_child());
        auto entry = std::dynamic_pointer_cast<DownloadEntry>(item->get_item());
        if (row && entry)
            row->setItem(entry->item());
    });
    // The widget outlives the binding, so it is handed null here rather than left on an item it no
    // longer shows.
    factory->signal_unbind().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
        if (auto* row = dynamic_cast<DownloadRow*>(item->get_child()))
            row->setItem(nullptr);
    });
    return factory;
}

Gtk::Widget* emptyState() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    box->set_name("DownloadsEmptyState");
    box->set_hexpand(true);
    box->set_vexpand(true);
    box->set_valign(Gtk::Align::CENTER);
    auto* symbol = Gtk::make_managed<SymbolView>("arrow.down.circle", 40, white(0.5));
    symbol->set_name("DownloadsEmptySymbol");
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_margin_bottom(8);
    box->append(*symbol);
    auto* text = Gtk::make_managed<Gtk::Label>("No Recent Downloads");
    text->add_css_class("mivo-text2");
    box->append(*text);
    return box;
}
} // namespace

DownloadsView::DownloadsView(DownloadManager& manager)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_manager(manager),
      m_entries(Gio::ListStore<DownloadEntry>::create()) {
    set_name("DownloadsView");
    add_css_class("mivo-downloads-panel");
    set_size_request(panelWidth, panelHeight);
    set_halign(Gtk::Align::END);
    set_valign(Gtk::Align::END);

    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    header->set_name("DownloadsHeader");
    header->add_css_class("mivo-downloads-header");
    auto* title = Gtk::make_managed<Gtk::Label>("Downloads");
    title->set_name("DownloadsTitle");
    title->add_css_class("mivo-downloads-title");
    title->set_xalign(0);
    title->set_hexpand(true);
    header->append(*title);
    m_clear = Gtk::make_managed<Gtk::Button>();
    m_clear->set_name("DownloadsClearCompleted");
    m_clear->add_css_class("mivo-borderless");
    auto* clearTitle = Gtk::make_managed<Gtk::Label>("Clear Completed");
    clearTitle->add_css_class("mivo-downloads-clear");
    m_clear->set_child(*clearTitle);
    m_clear->signal_clicked().connect([this] { m_manager.clearCompleted(); });
    header->append(*m_clear);
    append(*header);
    append(*Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL));

    m_list = Gtk::make_managed<Gtk::ListView>(Gtk::NoSelection::create(m_entries), rowFactory());
    m_list->set_name("DownloadsList");
    m_list->add_css_class("mivo-downloads-list");
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scroller->set_vexpand(true);
    scroller->set_child(*m_list);
    m_listArea = scroller;
    append(*scroller);
    m_emptyState = emptyState();
    append(*m_emptyState);

    // Told of every item's progress too; the rows follow their items themselves, so only the
    // list's own changes cost anything here.
    m_manager.changed.connect(sigc::mem_fun(*this, &DownloadsView::refresh));
    // The signal reports later changes, so what the manager already holds is shown by this first
    // call.
    refresh();
}

// The list area and the empty state are never visible together. The clear button goes by whether
// anything is listed, not by whether something has completed.
void DownloadsView::refresh() {
    reconcile();
    bool empty = m_manager.downloads().empty();
    m_clear->set_visible(!empty);
    m_listArea->set_visible(!empty);
    m_emptyState->set_visible(empty);
}

// Edits the store in place instead of refilling it, so entries that stay in position cause no
// change signal and their rows are left alone. Items are matched by pointer, not by content.
void DownloadsView::reconcile() {
    const auto& items = m_manager.downloads();
    auto itemAt = [this](guint position) { return m_entries->get_item(position)->item(); };
    std::set<const DownloadItem*> listed;
    for (const auto& item : items)
        listed.insert(item.get());
    // Walks backwards because a removal shifts the later positions down; those have been checked
    // already. With three entries it visits 2, 1, 0, and with none the body never runs, although
    // the counter is unsigned.
    for (guint i = m_entries->get_n_items(); i-- > 0;)
        if (!listed.count(itemAt(i).get()))
            m_entries->remove(i);
    // Positions before i already match the manager's list. From A, B to B, A: at 0 the entry for B
    // is found at 1, removed and put in at 0, and at 1 A already matches.
    for (guint i = 0; i < items.size(); ++i) {
        if (i < m_entries->get_n_items() && itemAt(i) == items[i])
            continue;
        Glib::RefPtr<DownloadEntry> entry;
        for (guint j = i + 1; j < m_entries->get_n_items(); ++j)
            if (itemAt(j) == items[i]) {
                // The reference is taken before the removal, so the entry stays alive while it is
                // out of the store. As j is greater than i, the removal does not shift the place
                // it goes back to.
                entry = m_entries->get_item(j);
                m_entries->remove(j);
                break;
            }
        m_entries->insert(i, entry ? entry : DownloadEntry::create(items[i]));
    }
}
