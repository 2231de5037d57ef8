#pragma once

#include <gtkmm/box.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

// A container that keeps state about its children (a mounted stack) and so places and removes
// the rows of a reconciler itself; a box is used as it is.
class RowHost {
public:
    // Puts the row, new or already there, right after `after` (first when none).
    virtual void placeRow(Gtk::Widget& row, Gtk::Widget* after) = 0;
    // Takes the row out; a managed row is destroyed.
    virtual void removeRow(Gtk::Widget& row) = 0;

protected:
    ~RowHost() = default;
};

// Keeps one row widget per key of a model list, in the list's order, in a container: a row is
// made for a key that comes, kept and updated in place while its key stays (so what the row
// holds, a hover, an open popover, a running page, survives a change elsewhere in the list),
// moved when the list is reordered, and removed when its key leaves. The first item with a key
// stands for it: a later item repeating the key gets no row of its own. Rows are managed and
// are the container's; the reconciler only observes them. In a box the rows come first, and
// the box's own children (a trailing button) follow them.
template <typename Item, typename Key, typename Row = Gtk::Widget> class ListReconciler {
public:
    struct Rules {
        // The item's key: an id, or the record object itself where equal ids must not share a row.
        std::function<Key(const Item&)> key;
        // A new managed row for the item.
        std::function<Row*(const Item&)> make;
        // Optional: a kept row takes the item as it is now.
        std::function<void(Row&, const Item&)> update = {};
        // Optional: false when the kept row cannot show the item any more; it is made again.
        std::function<bool(const Row&, const Item&)> fits = {};
        // Optional: false leaves an item without a row, though it still stands for its key.
        std::function<bool(const Item&)> wanted = {};
    };

    ListReconciler(Gtk::Box& box, Rules rules) : m_box(&box), m_rules(std::move(rules)) {}
    ListReconciler(RowHost& host, Rules rules) : m_host(&host), m_rules(std::move(rules)) {}
    ListReconciler(const ListReconciler&) = delete;
    ListReconciler& operator=(const ListReconciler&) = delete;

    // Shows the items. A row's change (a row taken out sends the pointer's crossing to another
    // row, whose handler may change the list) can ask for a list again while the rows are being
    // walked; that list is kept and shown once the walk is done, the last one asked for only.
    template <typename Items> void reconcile(const Items& items) {
        if (m_walking) {
            m_pending.emplace(std::begin(items), std::end(items));
            return;
        }
        m_walking = true;
        struct WalkEnds {
            bool& walking;
            ~WalkEnds() { walking = false; }
        } ends{m_walking};
        walk(items);
        while (m_pending) {
            std::vector<Item> next = std::move(*m_pending);
            m_pending.reset();
            walk(next);
        }
    }

    // Removes every row.
    void clear() { reconcile(std::vector<Item>{}); }

    Row* rowOf(const Key& key) const {
        auto found =
            std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& entry) { return entry.first == key; });
        return found != m_rows.end() ? found->second : nullptr;
    }
    // The rows in the list's order.
    std::vector<Row*> rows() const {
        std::vector<Row*> all;
        for (const auto& entry : m_rows)
            all.push_back(entry.second);
        return all;
    }
    std::size_t size() const { return m_rows.size(); }

private:
    template <typename Items> void walk(const Items& items) {
        // What should be shown: the first item of each key, in order.
        std::vector<std::pair<Key, const Item*>> wanted;
        std::vector<Key> seen;
        for (const auto& item : items) {
            Key key = m_rules.key(item);
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            if (!m_rules.wanted || m_rules.wanted(item))
                wanted.emplace_back(std::move(key), &item);
        }

        // Rows whose key left, or that cannot show their item any more, go first.
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            auto found = std::find_if(wanted.begin(), wanted.end(),
                                      [&](const auto& entry) { return entry.first == it->first; });
            bool keep = found != wanted.end() && (!m_rules.fits || m_rules.fits(*it->second, *found->second));
            if (keep) {
                ++it;
                continue;
            }
            Row* row = it->second;
            it = m_rows.erase(it);
            remove(*row);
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
            if (row->get_parent() == nullptr || row->get_prev_sibling() != previous)
                place(*row, previous);
            ordered.emplace_back(key, row);
            previous = row;
        }
        m_rows = std::move(ordered);
    }

    void place(Gtk::Widget& row, Gtk::Widget* after) {
        if (m_host)
            m_host->placeRow(row, after);
        else if (row.get_parent() != m_box)
            after ? m_box->insert_child_after(row, *after) : m_box->insert_child_at_start(row);
        else
            after ? m_box->reorder_child_after(row, *after) : m_box->reorder_child_at_start(row);
    }
    void remove(Gtk::Widget& row) {
        if (m_host)
            m_host->removeRow(row);
        else
            m_box->remove(row);
    }

    Gtk::Box* m_box = nullptr;
    RowHost* m_host = nullptr;
    Rules m_rules;
    std::vector<std::pair<Key, Row*>> m_rows;
    bool m_walking = false;
    std::optional<std::vector<Item>> m_pending;
};
