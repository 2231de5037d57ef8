#pragma once

#include <giomm/liststore.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The list model of a long list (a Gtk::ListView) whose items are told apart by a key (an id).
// Assigning a new list keeps the items of the unchanged run at its start and at its end, so the
// rows bound to them stay as they are, and splices in the rest as one change: a visit recorded on
// top, or one row deleted, touches only that row.
template <typename Item> class KeyedListStore {
public:
    KeyedListStore() : m_store(Gio::ListStore<Item>::create()) {}

    const Glib::RefPtr<Gio::ListStore<Item>>& model() const { return m_store; }
    std::size_t size() const { return m_items.size(); }
    const Glib::RefPtr<Item>& at(std::size_t position) const { return m_items[position]; }

    // The items, each told apart by its `key()`.
    void assign(std::vector<Glib::RefPtr<Item>> items) {
        std::vector<std::string> keys;
        keys.reserve(items.size());
        for (const auto& item : items)
            keys.push_back(item->key());
        assign(keys, [&](std::size_t position) { return items[position]; });
    }

    // The list of the keys, in order; `make(position)` gives the item of the key at the position,
    // and is asked only for keys of the changed run, so an unchanged list makes nothing.
    template <typename Make> void assign(const std::vector<std::string>& keys, Make make) {
        std::size_t head = 0;
        while (head < m_keys.size() && head < keys.size() && m_keys[head] == keys[head])
            ++head;
        std::size_t tail = 0;
        while (tail < m_keys.size() - head && tail < keys.size() - head &&
               m_keys[m_keys.size() - 1 - tail] == keys[keys.size() - 1 - tail])
            ++tail;
        std::vector<Glib::RefPtr<Item>> added;
        for (std::size_t position = head; position < keys.size() - tail; ++position)
            added.push_back(make(position));
        std::size_t removed = m_keys.size() - head - tail;
        // The kept items stay the same objects.
        std::vector<Glib::RefPtr<Item>> items(m_items.begin(),
                                              m_items.begin() + static_cast<std::ptrdiff_t>(head));
        items.insert(items.end(), added.begin(), added.end());
        items.insert(items.end(), m_items.end() - static_cast<std::ptrdiff_t>(tail), m_items.end());
        m_items = std::move(items);
        m_keys = keys;
        if (removed > 0 || !added.empty())
            m_store->splice(static_cast<guint>(head), static_cast<guint>(removed), added);
    }

private:
    Glib::RefPtr<Gio::ListStore<Item>> m_store;
    std::vector<Glib::RefPtr<Item>> m_items;
    std::vector<std::string> m_keys;
};
