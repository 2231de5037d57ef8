#pragma once

#include <giomm/liststore.h>

#include <algorithm>
#include <cstddef>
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

    void assign(std::vector<Glib::RefPtr<Item>> items) {
        auto sameKey = [](const Glib::RefPtr<Item>& a, const Glib::RefPtr<Item>& b) {
            return a->key() == b->key();
        };
        std::size_t head = 0;
        while (head < m_items.size() && head < items.size() && sameKey(m_items[head], items[head]))
            ++head;
        std::size_t tail = 0;
        while (tail < m_items.size() - head && tail < items.size() - head &&
               sameKey(m_items[m_items.size() - 1 - tail], items[items.size() - 1 - tail]))
            ++tail;
        std::vector<Glib::RefPtr<Item>> added(items.begin() + static_cast<std::ptrdiff_t>(head),
                                              items.end() - static_cast<std::ptrdiff_t>(tail));
        std::size_t removed = m_items.size() - head - tail;
        // The kept items stay the same objects.
        std::copy(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(head), items.begin());
        std::copy(m_items.end() - static_cast<std::ptrdiff_t>(tail), m_items.end(),
                  items.end() - static_cast<std::ptrdiff_t>(tail));
        m_items = std::move(items);
        if (removed > 0 || !added.empty())
            m_store->splice(static_cast<guint>(head), static_cast<guint>(removed), added);
    }

private:
    Glib::RefPtr<Gio::ListStore<Item>> m_store;
    std::vector<Glib::RefPtr<Item>> m_items;
};
