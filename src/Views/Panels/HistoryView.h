#pragma once

#include "Models/History/HistoryEntry.h"
#include "Platform/Clock.h"
#include "Platform/Uuid.h"
#include "Views/Kit/LongList.h"
#include "Views/Kit/SearchField.h"

#include <glibmm/timezone.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/listview.h>
#include <sigc++/sigc++.h>

#include <map>
#include <optional>

class EmptyState;
class HistoryCell;
class HistoryItem;
class HistoryManager;
class ProfileManager;
class WindowState;

// The history of one space, grouped by day, with a search field: a click opens a visit in the
// space's active tab and closes the panel; a visit's menu also copies its address or deletes it,
// which is stored at once. Without a space it lists nothing. It follows the history while it is
// open, so a visit recorded meanwhile shows on top.
class HistoryView : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "History";
    static constexpr int panelWidth = 440;
    static constexpr int panelHeight = 560;

    struct Services {
        HistoryManager& history;
        ProfileManager& profiles;
        const Clock& clock = Clock::system();
    };

    HistoryView(Services services, WindowState& window, std::optional<Uuid> profileID,
                Glib::TimeZone zone = Glib::TimeZone::create_local());

    // The panel's list, whose rows are made only for what shows.
    Gtk::ListView& list() { return m_list->view(); }
    Gtk::Entry& searchField() { return m_search->entry(); }

    // Its close button, or an opened visit.
    sigc::signal<void()> closeRequested;

private:
    using List = LongList<HistoryItem, HistoryCell>;

    void refresh();
    Gtk::Widget* makeHeader();
    SearchField* makeSearchBar();
    EmptyState* makeEmptyState();
    List* makeList();
    HistoryCell* makeCell();
    void showLine(HistoryCell& cell, const HistoryItem& line) const;
    const HistoryEntry* shownEntry(const Uuid& id) const;
    void open(const Uuid& id);
    void copy(const Uuid& id);
    void remove(const Uuid& id);
    void activated(const HistoryItem& line);

    Services m_services;
    WindowState& m_window;
    std::optional<Uuid> m_profileID;
    Glib::TimeZone m_zone;
    Gtk::Label* m_count = nullptr;
    SearchField* m_search = nullptr;
    EmptyState* m_empty = nullptr;
    List* m_list = nullptr;
    // The visits listed now, with their times of day, by id.
    std::map<Uuid, std::pair<HistoryEntry, std::string>> m_shown;
};
