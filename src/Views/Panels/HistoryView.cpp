/*
 * Shows one profile's history as a searchable list of day headers and visits. Search edits and
 * history changes both lead to refresh, which filters, groups by day, records the shown visits in
 * m_shown and replaces the list's lines. List cells then look their visit up in m_shown by id when
 * bound. Clicks and row menus come back as ids through open, copy and remove, which look up or
 * delete the visit by that id.
 */
#include "Views/Panels/HistoryView.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/History/HistoryManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/HistoryListing.h"
#include "Views/Panels/HistoryRow.h"
#include "Views/State/WindowState.h"

#include <gdkmm/clipboard.h>
#include <gtkmm/button.h>
#include <gtkmm/listitem.h>
#include <gtkmm/noselection.h>
#include <gtkmm/separator.h>
#include <gtkmm/signallistitemfactory.h>

// One line of the panel's list: a day's header or a visit.
class HistoryItem : public Glib::Object {
public:
    static Glib::RefPtr<HistoryItem> day(const std::string& label) {
        // Takes over the reference that new created, without adding another, so the object is
        // freed with its last RefPtr.
        return Glib::make_refptr_for_instance(new HistoryItem(label, std::nullopt));
    }
    static Glib::RefPtr<HistoryItem> visit(const Uuid& id) {
        return Glib::make_refptr_for_instance(new HistoryItem({}, id));
    }

    const std::optional<Uuid>& entryID() const { return m_entryID; }
    const std::string& label() const { return m_label; }
    const std::string& key() const { return m_key; }

private:
    // The key is the visit's id, or the label behind "day:" for a header, as in "day:Today". It's
    // built from the constructor's parameters, so it doesn't depend on the order in which the
    // members are initialised.
    HistoryItem(const std::string& label, std::optional<Uuid> entryID)
        : m_label(label), m_entryID(entryID), m_key(entryID ? entryID->string() : "day:" + label) {}

    std::string m_label;
    std::optional<Uuid> m_entryID;
    std::string m_key;
};

namespace {
// What the list shows for one line: the day's header or the visit's row, the other one hidden.
class HistoryCell : public Gtk::Box {
public:
    // Both children are there from the start and binding merely switches which is visible, so one
    // recycled cell can serve a header now and a visit later.
    HistoryCell() : Gtk::Box(Gtk::Orientation::VERTICAL) {
        day.set_name("HistoryDay");
        day.add_css_class("mivo-history-day");
        day.set_xalign(0);
        day.set_ellipsize(Pango::EllipsizeMode::END);
        append(day);
        append(row);
    }
    Gtk::Label day;
    HistoryRow row;
};
} // namespace

// Builds the widgets from top to bottom, then connects to history and refreshes once at the end,
// because refresh uses the count, search, empty and scroller widgets. Without a profile the panel
// still builds, but lists nothing.
HistoryView::HistoryView(Services services, WindowState& window, std::optional<Uuid> profileID,
                         Glib::TimeZone zone)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_services(services), m_window(window),
      m_profileID(std::move(profileID)), m_zone(std::move(zone)) {
    set_name("HistoryView");
    add_css_class("mivo-history");
    set_size_request(panelWidth, panelHeight);

    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL);
    header->set_margin(20);
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    titles->set_hexpand(true);
    auto* title = Gtk::make_managed<Gtk::Label>("History");
    title->add_css_class("mivo-history-heading");
    title->set_xalign(0);
    m_count = Gtk::make_managed<Gtk::Label>();
    m_count->set_name("HistoryCount");
    m_count->add_css_class("mivo-history-count");
    m_count->set_xalign(0);
    titles->append(*title);
    titles->append(*m_count);
    header->append(*titles);
    auto* close = Gtk::make_managed<Gtk::Button>();
    close->set_name("HistoryClose");
    close->add_css_class("mivo-borderless");
    close->add_css_class("mivo-history-close");
    close->set_size_request(22, 22);
    close->set_valign(Gtk::Align::CENTER);
    close->set_child(*Gtk::make_managed<SymbolView>("xmark", 10, Gdk::RGBA(1, 1, 1, 0.3)));
    close->signal_clicked().connect([this] { closeRequested.emit(); });
    header->append(*close);
    append(*header);

    auto* searchBar = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    searchBar->add_css_class("mivo-history-search");
    searchBar->set_margin_start(20);
    searchBar->set_margin_end(20);
    searchBar->set_margin_bottom(12);
    searchBar->append(*Gtk::make_managed<SymbolView>("magnifyingglass", 12, Gdk::RGBA(1, 1, 1, 0.3)));
    m_search = Gtk::make_managed<Gtk::Entry>();
    m_search->set_name("HistorySearch");
    m_search->add_css_class("mivo-plain-field");
    m_search->set_placeholder_text("Search history...");
    m_search->set_hexpand(true);
    // Runs on each edit of the text, so the list narrows while typing, with no separate submit
    // step.
    m_search->signal_changed().connect(sigc::mem_fun(*this, &HistoryView::refresh));
    searchBar->append(*m_search);
    append(*searchBar);

    auto* divider = Gtk::make_managed<Gtk::Separator>();
    divider->add_css_class("mivo-history-divider");
    append(*divider);

    m_empty = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 10);
    m_empty->set_name("HistoryEmpty");
    m_empty->set_vexpand(true);
    m_empty->set_valign(Gtk::Align::CENTER);
    auto* emptyMark = Gtk::make_managed<SymbolView>("clock", 28, Gdk::RGBA(1, 1, 1, 0.12));
    emptyMark->set_halign(Gtk::Align::CENTER);
    auto* emptyText = Gtk::make_managed<Gtk::Label>("No history yet");
    emptyText->add_css_class("mivo-history-empty");
    m_empty->append(*emptyMark);
    m_empty->append(*emptyText);
    append(*m_empty);

    auto factory = Gtk::SignalListItemFactory::create();
    // Setup runs once for a new cell and bind each time a line is put in it. Signals are therefore
    // connected here; connecting them in bind would add handlers at each reuse and repeat an
    // action several times.
    factory->signal_setup().connect([this](const Glib::RefPtr<Gtk::ListItem>& item) {
        auto* cell = Gtk::make_managed<HistoryCell>();
        // The cell's row acts on whichever visit it shows when asked.
        HistoryRow& row = cell->row;
        // The id is read when the signal fires, not when it's connected, since the row may show
        // another visit by then. The captured row owns the signal, so the reference can't outlive
        // it.
        row.openRequested.connect([this, &row] { open(row.entryID()); });
        row.copyRequested.connect([this, &row] { copy(row.entryID()); });
        row.deleteRequested.connect([this, &row] { remove(row.entryID()); });
        item->set_child(*cell);
    });
    factory->signal_bind().connect([this](const Glib::RefPtr<Gtk::ListItem>& item) {
        auto* cell = dynamic_cast<HistoryCell*>(item->get_child());
        auto line = std::dynamic_pointer_cast<HistoryItem>(item->get_item());
        if (!cell || !line)
            return;
        // Null for a day's header, and also for a visit no longer in m_shown; the cell then shows
        // its label part instead of a row.
        const HistoryEntry* entry = line->entryID() ? shownEntry(*line->entryID()) : nullptr;
        // Headers can't be activated, so clicking one does nothing, while a visit opens on a
        // click.
        item->set_activatable(entry != nullptr);
        item->set_selectable(false);
        cell->day.set_visible(!entry);
        cell->row.set_visible(entry != nullptr);
        if (entry)
            cell->row.show(*entry, m_shown.at(entry->id).second);
        else
            cell->day.set_text(line->label());
    });
    // The list has no selection, since its lines are acted on at once rather than picked first.
    m_list = Gtk::make_managed<Gtk::ListView>(Gtk::NoSelection::create(m_items.model()), factory);
    m_list->set_name("HistoryList");
    m_list->add_css_class("mivo-panel-list");
    m_list->set_single_click_activate(true);
    m_list->signal_activate().connect(sigc::mem_fun(*this, &HistoryView::activated));
    m_scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    m_scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    m_scroller->set_vexpand(true);
    m_scroller->set_child(*m_list);
    append(*m_scroller);

    // Someone looking through history starts by typing.
    signal_map().connect([this] { m_search->grab_focus(); });
    // The view is a sigc trackable, so this connection ends with it and a later history change
    // doesn't call into a destroyed panel.
    m_services.history.changed.connect(sigc::mem_fun(*this, &HistoryView::refresh));
    refresh();
}

HistoryView::~HistoryView() = default;

// Rebuilds everything from the stored history instead of patching the list, so it can be called
// after any change. The count and the choice between list and empty message follow the filtered
// entries, not the whole history.
void HistoryView::refresh() {
    std::vector<HistoryEntry> entries;
    if (m_profileID) {
        const auto& all = m_services.history.historyByProfile();
        // Uses find so that a profile with no recorded history yields an empty list, rather than
        // an exception or a new map entry.
        if (auto found = all.find(*m_profileID); found != all.end())
            entries = HistoryListing::matching(found->second, m_search->get_text());
    }
    m_count->set_text(std::to_string(entries.size()) + " entries");
    m_empty->set_visible(entries.empty());
    m_scroller->set_visible(!entries.empty());

    // Pointers from shownEntry refer into this map, so clearing it ends their validity; don't keep
    // one across a refresh.
    m_shown.clear();
    std::vector<Glib::RefPtr<HistoryItem>> lines;
    for (const auto& day : HistoryListing::byDay(entries, m_services.clock.now(), m_zone)) {
        lines.push_back(HistoryItem::day(day.label));
        for (const auto& entry : day.entries) {
            lines.push_back(HistoryItem::visit(entry.id));
            // Stores a copy of the entry with its worded time, so binding a cell while scrolling
            // needs neither the history nor another time conversion.
            m_shown.emplace(entry.id, std::pair(entry, HistoryListing::timeOfDay(entry.timestamp, m_zone)));
        }
    }
    // Comes after m_shown is filled, because changing the model can bind cells, and a visit
    // missing from the map would be drawn as a header with an empty label.
    m_items.assign(std::move(lines));
}

// Finds a visit by id among those listed now; one that the search hides or that has been deleted
// gives null, which open and copy treat as nothing to do.
const HistoryEntry* HistoryView::shownEntry(const Uuid& id) const {
    auto found = m_shown.find(id);
    return found != m_shown.end() ? &found->second.first : nullptr;
}

void HistoryView::activated(guint position) {
    // A position past the end is ignored; a header within range has no id and so opens nothing
    // either.
    if (position >= m_items.size())
        return;
    if (const auto& id = m_items.at(position)->entryID())
        open(*id);
}

// Loads the visit in its own profile's active tab, then asks to be closed. The address is parsed
// into its own value first, so nothing after the profile switch reads the entry, which a refresh
// could have discarded.
void HistoryView::open(const Uuid& id) {
    const HistoryEntry* entry = shownEntry(id);
    if (!entry || !m_profileID)
        return;
    auto url = Url::parse(entry->url);
    // An address that is not one keeps the panel open.
    if (!url)
        return;
    m_window.switchTo(*m_profileID);
    const auto& lists = m_services.profiles.viewModels();
    if (auto found = lists.find(*m_profileID); found != lists.end())
        if (auto tab = found->second->activeTab())
            tab->load(*url);
    // Reached even when the profile has no view model or active tab: the switch has been made, so
    // the panel still asks to close.
    closeRequested.emit();
}

// Copies the stored address as it is, without parsing it, so even one that open rejects can be
// copied.
void HistoryView::copy(const Uuid& id) {
    if (const HistoryEntry* entry = shownEntry(id))
        get_clipboard()->set_text(entry->url);
}

void HistoryView::remove(const Uuid& id) {
    // Leaves the list alone here; the line goes when history announces the change and refresh
    // rebuilds the list.
    if (m_profileID)
        m_services.history.deleteEntry(*m_profileID, id);
}
