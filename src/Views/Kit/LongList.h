#pragma once

#include "Views/Kit/KeyedListStore.h"
#include "Views/Kit/RowFactory.h"

#include <gtkmm/listview.h>
#include <gtkmm/noselection.h>
#include <gtkmm/scrolledwindow.h>
#include <sigc++/sigc++.h>

#include <string>
#include <vector>

// A panel's long list: a list view that makes rows only for the items that show and reuses them
// as it scrolls, over a model whose items are told apart by key (so a new list keeps the rows of
// the items that stay), in a scroller that scrolls down only. The rows are of one type, made and
// bound by the rules.
template <typename Item, typename Row> class LongList : public Gtk::ScrolledWindow {
public:
    using Rules = typename RowFactory<Item, Row>::Rules;

    LongList(const char* name, Rules rules)
        : m_view(Gtk::make_managed<Gtk::ListView>(Gtk::NoSelection::create(m_items.model()),
                                                  RowFactory<Item, Row>::create(std::move(rules)))) {
        set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
        set_vexpand(true);
        m_view->set_name(name);
        m_view->add_css_class("mivo-panel-list");
        m_view->signal_activate().connect(sigc::mem_fun(*this, &LongList::activate));
        set_child(*m_view);
    }

    Gtk::ListView& view() { return *m_view; }
    const Glib::RefPtr<Gio::ListStore<Item>>& model() const { return m_items.model(); }
    std::size_t size() const { return m_items.size(); }
    const Glib::RefPtr<Item>& at(std::size_t position) const { return m_items.at(position); }

    void assign(std::vector<Glib::RefPtr<Item>> items) { m_items.assign(std::move(items)); }
    template <typename Make> void assign(const std::vector<std::string>& keys, Make make) {
        m_items.assign(keys, std::move(make));
    }

    // An activatable row was clicked (where the view activates on one click) or given Return.
    sigc::signal<void(const Item&)> activated;

private:
    void activate(guint position) {
        if (position < m_items.size())
            activated.emit(*m_items.at(position));
    }

    KeyedListStore<Item> m_items;
    Gtk::ListView* m_view;
};
