/*
 * Lays out a header, the list and an empty state once, then lets refresh decide which of them
 * show. Data flows one way: the manager signals a change, refresh reads its whole list again and
 * hands the ids to the LongList, which binds entries to reusable rows. Clearing goes to the
 * manager as well and never edits the list here.
 */
#include "Views/Panels/DownloadsView.h"

#include "Models/Downloads/DownloadManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/EmptyState.h"
#include "Views/Kit/PanelHeader.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/DownloadRow.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>

DownloadsView::DownloadsView(DownloadManager& manager)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_manager(manager) {
    set_name("DownloadsView");
    add_css_class("mivo-downloads-panel");
    set_size_request(panelWidth, panelHeight);
    // Aligned to the end both ways, the panel sits in the bottom trailing corner of its space and
    // is not stretched to fill it.
    set_halign(Gtk::Align::END);
    set_valign(Gtk::Align::END);

    append(*makeHeader());
    append(*Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL));
    m_list = makeList();
    append(*m_list);
    m_emptyState = makeEmptyState();
    append(*m_emptyState);

    // Told of every item's progress too; the rows follow their items themselves, so only the
    // list's own changes cost anything here.
    m_manager.changed.connect(sigc::mem_fun(*this, &DownloadsView::refresh));
    // The first fill, as the signal only reports later changes. It has to follow the building of
    // the clear button, the list and the empty state, which refresh uses without a null check.
    refresh();
}

Gtk::Widget* DownloadsView::makeHeader() {
    auto* header = Gtk::make_managed<PanelHeader>(PanelHeader::Look{
        .name = "DownloadsHeader",
        .styleClass = "mivo-downloads-header",
        .title = {"Downloads", "DownloadsTitle", "mivo-downloads-title"},
        .spacing = 8,
    });
    m_clear = Gtk::make_managed<Gtk::Button>();
    m_clear->set_name("DownloadsClearCompleted");
    m_clear->add_css_class("mivo-borderless");
    auto* clearTitle = Gtk::make_managed<Gtk::Label>("Clear Completed");
    clearTitle->add_css_class("mivo-downloads-clear");
    m_clear->set_child(*clearTitle);
    // Nothing is hidden or removed at the press; the view follows when the manager signals its
    // change.
    m_clear->signal_clicked().connect([this] { m_manager.clearCompleted(); });
    header->add(*m_clear);
    return header;
}

EmptyState* DownloadsView::makeEmptyState() {
    auto* empty = Gtk::make_managed<EmptyState>(EmptyState::Look{.name = "DownloadsEmptyState",
                                                                 .symbol = "arrow.down.circle",
                                                                 .size = 40,
                                                                 .colour = white(0.5),
                                                                 .spacing = 6});
    empty->set_hexpand(true);
    empty->symbol().set_name("DownloadsEmptySymbol");
    empty->symbol().set_margin_bottom(8);
    empty->addLine("No Recent Downloads", "mivo-text2");
    return empty;
}

// A row gets its item on bind and null on unbind, so a row out of use no longer follows a download
// it has stopped showing.
LongList<DownloadEntry, DownloadRow>* DownloadsView::makeList() {
    auto* list = Gtk::make_managed<LongList<DownloadEntry, DownloadRow>>(
        "DownloadsList",
        LongList<DownloadEntry, DownloadRow>::Rules{
            .make = [] { return Gtk::make_managed<DownloadRow>(); },
            .bind = [](DownloadRow& row, const DownloadEntry& entry) { row.setItem(entry.item()); },
            .unbind = [](DownloadRow& row) { row.setItem(nullptr); },
        });
    list->view().add_css_class("mivo-downloads-list");
    return list;
}

void DownloadsView::refresh() {
    const auto& items = m_manager.downloads();
    std::vector<std::string> keys;
    // Keys are gathered in the order of the items, so position 2 in the keys is also position 2 in
    // the items. The function that makes entries relies on this, and it holds the items by
    // reference, so it is meant for use during this call only.
    keys.reserve(items.size());
    for (const auto& item : items)
        keys.push_back(item->id().string());
    m_list->assign(keys, [&](std::size_t position) { return DownloadEntry::create(items[position]); });
    // The list and the empty state are exact opposites. The clear button goes by the number of
    // items and not by their status, so it also shows when none of them has finished.
    bool empty = items.empty();
    m_clear->set_visible(!empty);
    m_list->set_visible(!empty);
    m_emptyState->set_visible(empty);
}
