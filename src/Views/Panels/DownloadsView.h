#pragma once

#include "Views/Kit/LongList.h"
#include "Views/Panels/DownloadEntry.h"

#include <giomm/liststore.h>
#include <gtkmm/box.h>

namespace Gtk {
class Button;
} // namespace Gtk
class DownloadManager;
class DownloadRow;
class EmptyState;

// The downloads panel: the header with "Clear Completed" while anything is listed, and the
// downloads of this run, newest first, or the empty state. The list follows the manager's list
// by id, keeping each row's item; a row follows its own item's progress.
class DownloadsView : public Gtk::Box {
public:
    static constexpr int panelWidth = 350;
    static constexpr int panelHeight = 400;

    explicit DownloadsView(DownloadManager& manager);

    Gtk::ListView& list() const { return m_list->view(); }
    const Glib::RefPtr<Gio::ListStore<DownloadEntry>>& entries() const { return m_list->model(); }

private:
    void refresh();
    Gtk::Widget* makeHeader();
    EmptyState* makeEmptyState();
    LongList<DownloadEntry, DownloadRow>* makeList();

    DownloadManager& m_manager;
    Gtk::Button* m_clear = nullptr;
    EmptyState* m_emptyState = nullptr;
    LongList<DownloadEntry, DownloadRow>* m_list = nullptr;
};
