#include "Views/Panels/HistoryView.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/History/HistoryManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/EmptyState.h"
#include "Views/Kit/PanelHeader.h"
#include "Views/Panels/HistoryListing.h"
#include "Views/Panels/HistoryRow.h"
#include "Views/State/WindowState.h"

#include <gdkmm/clipboard.h>
#include <gtkmm/separator.h>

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

HistoryView::HistoryView(Services services, WindowState& window, std::optional<Uuid> profileID,
                         Glib::TimeZone zone)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_services(services), m_window(window),
      m_profileID(std::move(profileID)), m_zone(std::move(zone)) {
    set_name("HistoryView");
    add_css_class("mivo-history");
    set_size_request(panelWidth, panelHeight);

    append(*makeHeader());
    m_search = makeSearchBar();
    append(*m_search);
    auto* divider = Gtk::make_managed<Gtk::Separator>();
    divider->add_css_class("mivo-history-divider");
    append(*divider);
    m_empty = makeEmptyState();
    append(*m_empty);
    m_list = makeList();
    append(*m_list);

    // Someone looking through history starts by typing.
    signal_map().connect([this] { m_search->entry().grab_focus(); });
    m_services.history.changed.connect(sigc::mem_fun(*this, &HistoryView::refresh));
    refresh();
}

Gtk::Widget* HistoryView::makeHeader() {
    auto* header = Gtk::make_managed<PanelHeader>(PanelHeader::Look{
        .title = {"History", nullptr, "mivo-history-heading"},
        .subtitle = PanelHeader::Line{"", "HistoryCount", "mivo-history-count"},
        .marginX = 20,
        .marginY = 20,
    });
    m_count = header->subtitle();
    header->addCloseButton({.name = "HistoryClose",
                            .symbol = "xmark",
                            .size = 10,
                            .colour = white(0.3),
                            .styleClass = "mivo-history-close",
                            .frame = 22});
    header->closeRequested.connect([this] { closeRequested.emit(); });
    return header;
}

SearchField* HistoryView::makeSearchBar() {
    auto* search = Gtk::make_managed<SearchField>(SearchField::Look{.name = "HistorySearch",
                                                                    .placeholder = "Search history...",
                                                                    .styleClass = "mivo-history-search",
                                                                    .markColour = white(0.3),
                                                                    .marginX = 20,
                                                                    .marginBottom = 12});
    search->entry().signal_changed().connect(sigc::mem_fun(*this, &HistoryView::refresh));
    return search;
}

EmptyState* HistoryView::makeEmptyState() {
    auto* empty = Gtk::make_managed<EmptyState>(
        EmptyState::Look{.name = "HistoryEmpty", .symbol = "clock", .size = 28, .colour = white(0.12)});
    empty->addLine("No history yet", "mivo-history-empty");
    return empty;
}

HistoryView::List* HistoryView::makeList() {
    auto* list = Gtk::make_managed<List>(
        "HistoryList",
        List::Rules{.make = [this] { return makeCell(); },
                    .bind = [this](HistoryCell& cell, const HistoryItem& line) { showLine(cell, line); },
                    .activatable =
                        [this](const HistoryItem& line) {
                            return line.entryID() && shownEntry(*line.entryID()) != nullptr;
                        },
                    .selectable = false});
    list->view().set_single_click_activate(true);
    list->activated.connect(sigc::mem_fun(*this, &HistoryView::activated));
    return list;
}

HistoryCell* HistoryView::makeCell() {
    auto* cell = Gtk::make_managed<HistoryCell>();
    // The cell's row acts on whichever visit it shows when asked.
    HistoryRow& row = cell->row;
    row.openRequested.connect([this, &row] { open(row.entryID()); });
    row.copyRequested.connect([this, &row] { copy(row.entryID()); });
    row.deleteRequested.connect([this, &row] { remove(row.entryID()); });
    return cell;
}

void HistoryView::showLine(HistoryCell& cell, const HistoryItem& line) const {
    const HistoryEntry* entry = line.entryID() ? shownEntry(*line.entryID()) : nullptr;
    cell.day.set_visible(!entry);
    cell.row.set_visible(entry != nullptr);
    if (entry)
        cell.row.show(*entry, m_shown.at(entry->id).second);
    else
        cell.day.set_text(line.label());
}

void HistoryView::refresh() {
    std::vector<HistoryEntry> entries;
    if (m_profileID) {
        const auto& all = m_services.history.historyByProfile();
        if (auto found = all.find(*m_profileID); found != all.end())
            entries = HistoryListing::matching(found->second, m_search->text());
    }
    m_count->set_text(std::to_string(entries.size()) + " entries");
    m_empty->set_visible(entries.empty());
    m_list->set_visible(!entries.empty());

    m_shown.clear();
    std::vector<Glib::RefPtr<HistoryItem>> lines;
    for (const auto& day : HistoryListing::byDay(entries, m_services.clock.now(), m_zone)) {
        lines.push_back(HistoryItem::day(day.label));
        for (const auto& entry : day.entries) {
            lines.push_back(HistoryItem::visit(entry.id));
            m_shown.emplace(entry.id, std::pair(entry, HistoryListing::timeOfDay(entry.timestamp, m_zone)));
        }
    }
    m_list->assign(std::move(lines));
}

// Finds a visit by id among those listed now; one that the search hides or that has been deleted
// gives null, which open and copy treat as nothing to do.
const HistoryEntry* HistoryView::shownEntry(const Uuid& id) const {
    auto found = m_shown.find(id);
    return found != m_shown.end() ? &found->second.first : nullptr;
}

void HistoryView::activated(const HistoryItem& line) {
    if (const auto& id = line.entryID())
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
