#pragma once

#include "Views/Panels/DownloadEntry.h"

#include <giomm/liststore.h>
#include <gtkmm/box.h>

namespace Gtk {
class Button;
class ListView;
} // namespace Gtk
class DownloadManager;

// The downloads panel: the header with "Clear Completed" while anything is listed, and the
// downloads of this run, newest first, or the empty state. The list follows the manager's list
// by item, keeping each row's item; a row follows its own item's progress.
class DownloadsView : public Gtk::Box {
public:
    static constexpr int panelWidth = 350;
    static constexpr int panelHeight = 400;

    explicit DownloadsView(DownloadManager& manager);

    Gtk::ListView& list() const { return *m_list; }
    const Glib::RefPtr<Gio::ListStore<DownloadEntry>>& entries() const { return m_entries; }

private:
    void refresh();
    // Brings the entries in line with the manager's list: entries of items that are gone
    // dropped, new ones put in their places, the others kept.
    void reconcile();

    DownloadManager& m_manager;
    Glib::RefPtr<Gio::ListStore<DownloadEntry>> m_entries;
    Gtk::Button* m_clear;
    Gtk::Widget* m_listArea;
    Gtk::Widget* m_emptyState;
    Gtk::ListView* m_list;
};
