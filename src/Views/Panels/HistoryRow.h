#pragma once

#include "Models/History/HistoryEntry.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

class ContextMenu;

// One visit in the history panel's list: a clock mark, the title (or the address when there is
// no title) over the address, and the time of the visit. Its context menu opens, copies or
// deletes the visit, which the panel does; a row of the list is reused for other visits as the
// list scrolls, so it tells only which visit it shows now.
class HistoryRow : public Gtk::Box {
public:
    HistoryRow();
    ~HistoryRow() override;

    void show(const HistoryEntry& entry, const std::string& time);
    const Uuid& entryID() const { return m_entryID; }

    sigc::signal<void()> openRequested;
    sigc::signal<void()> copyRequested;
    sigc::signal<void()> deleteRequested;

    // Opens the context menu at the point of the row, built for the visit shown now.
    void openMenu(double x, double y);
    // The menu shown now or last; none before it first opened.
    ContextMenu* menu() const { return m_menu; }

private:
    Uuid m_entryID;
    Gtk::Label* m_title;
    Gtk::Label* m_url;
    Gtk::Label* m_time;
    ContextMenu* m_menu = nullptr;
};
