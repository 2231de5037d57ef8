#pragma once

#include <gtkmm/box.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Keeps one row widget per key of a model list in a box, in the list's order: a row is made for
// a key that comes, kept while its key stays (so its hover, an open menu, survive a change
// elsewhere), moved when the list is reordered and removed when its key leaves. The first item
// with a key stands for it. Rows are managed and the box's; this only observes them.
//
// The same rules and calls as the kit's list reconciler, which replaces it once it is in the kit.
template <typename Item, typename Key, typename Row = Gtk::Widget> class RowReconciler {
public:
    struct Rules {
        std::function<Key(const Item&)> key;
        std::function<Row*(const Item&)> make;
        // Optional: a kept row takes the item as it is now.
        std::function<void(Row&, const Item&)> update = {};
        // Optional: false when the kept row cannot show the item any more; it is made again.
        std::function<bool(const Row&, const Item&)> fits = {};
    };

    RowReconciler(Gtk::Box& box, Rules rules) : m_box(box), m_rules(std::move(rules)) {}
    RowReconciler(const RowReconciler&) = delete;
    RowReconciler& operator=(const RowReconciler&) = delete;

    template <typename Items> void reconcile(const Items& items) {
        std::vector<std::pair<Key, const Item*>> wanted;
        for (const auto& item : items) {
            Key key = m_rules.key(item);
            if (std::none_of(wanted.begin(), wanted.end(),
                             [&](const auto& entry) { return entry.first == key; }))
                wanted.emplace_back(std::move(key), &item);
        }
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            auto found = std::find_if(wanted.begin(), wanted.end(),
                                      [&](const auto& entry) { return entry.first == it->first; });
            if (found != wanted.end() && (!m_rules.fits || m_rules.fits(*it->second, *found->second))) {
                ++it;
                continue;
            }
            Row* row = it->second;
            it = m_rows.erase(it);
            m_box.remove(*row);
        }
        std::vector<std::pair<Key, Row*>> ordered;
        Gtk::Widget* previous = nullptr;
        for (const auto& [key, item] : wanted) {
            Row* row = rowOf(key);
            if (row) {
                if (m_rules.update)
                    m_rules.update(*row, *item);
            } else {
                row = m_rules.make(*item);
            }
            if (row->get_parent() != &m_box)
                previous ? m_box.insert_child_after(*row, *previous) : m_box.insert_child_at_start(*row);
            else if (row->get_prev_sibling() != previous)
                previous ? m_box.reorder_child_after(*row, *previous) : m_box.reorder_child_at_start(*row);
            ordered.emplace_back(key, row);
            previous = row;
        }
        m_rows = std::move(ordered);
    }

    Row* rowOf(const Key& key) const {
        auto found =
            std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& entry) { return entry.first == key; });
        return found != m_rows.end() ? found->second : nullptr;
    }
    std::vector<Row*> rows() const {
        std::vector<Row*> all;
        for (const auto& entry : m_rows)
            all.push_back(entry.second);
        return all;
    }
    std::size_t size() const { return m_rows.size(); }

private:
    Gtk::Box& m_box;
    Rules m_rules;
    std::vector<std::pair<Key, Row*>> m_rows;
};
