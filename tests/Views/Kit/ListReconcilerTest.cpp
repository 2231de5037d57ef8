#include "Views/Kit/ListReconciler.h"

#include "support/Gtkmm.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
struct Record {
    std::string id;
    std::string text;
    bool wide = false; // a row made narrow cannot show a wide record
    bool shown = true; // a record that wants no row
};

// A row that counts the rows alive, so a row that left is seen to be gone, and tells when it
// goes, as a row under the pointer makes the toolkit tell another row that the pointer entered it.
class Row : public Gtk::Label {
public:
    Row(const Record& record, std::function<void(const std::string&)> gone)
        : Gtk::Label(record.text), wide(record.wide), m_id(record.id), m_gone(std::move(gone)) {
        ++alive;
    }
    ~Row() override {
        --alive;
        m_gone(m_id);
    }
    const bool wide;
    static inline int alive = 0;

private:
    std::string m_id;
    std::function<void(const std::string&)> m_gone;
};

// Rows in a box that ends with a widget of its own, as the tab row ends with its new-tab button.
class Rows {
public:
    Rows()
        : m_reconciler(m_box,
                       {.key = [](const Record& record) { return record.id; },
                        .make =
                            [this](const Record& record) {
                                ++made;
                                return Gtk::make_managed<Row>(record,
                                                              [this](const std::string& id) { rowGone(id); });
                            },
                        .update = [](Row& row, const Record& record) { row.set_text(record.text); },
                        .fits = [](const Row& row, const Record& record) { return row.wide == record.wide; },
                        .wanted = [](const Record& record) { return record.shown; }}) {
        m_box.append(m_end);
    }
    ~Rows() { m_reconciler.clear(); }

    void show(const std::vector<Record>& records) { m_reconciler.reconcile(records); }
    // The box's children as "id:text", the reconciler's rows in their order, and the end widget.
    std::string shown() const {
        std::string all;
        for (auto* child = m_box.get_first_child(); child; child = child->get_next_sibling()) {
            if (child == &m_end) {
                // The bar marks the end widget, so a row placed after it would change the text:
                // two rows give "a:1 b:1 |end", none gives "|end".
                all += all.empty() ? "|end" : " |end";
                continue;
            }
            auto* row = dynamic_cast<const Row*>(child);
            std::string id;
            for (const auto& [key, kept] : rowsById())
                if (kept == row)
                    id = key;
            all += (all.empty() ? "" : " ") + id + ":" + std::string(row->get_text());
        }
        return all;
    }
    std::map<std::string, Row*> rowsById() const {
        std::map<std::string, Row*> rows;
        for (const char* id : {"a", "b", "c"})
            if (auto* row = m_reconciler.rowOf(id))
                rows[id] = row;
        return rows;
    }

    int made = 0;
    // Lists asked for, in turn, while the row of the id goes.
    std::map<std::string, std::vector<std::vector<Record>>> askWhenGone;

private:
    void rowGone(const std::string& id) {
        auto asked = askWhenGone.extract(id);
        if (asked.empty())
            return;
        for (const auto& records : asked.mapped())
            m_reconciler.reconcile(records);
    }

    Gtk::Box m_box;
    Gtk::Button m_end;
    ListReconciler<Record, std::string, Row> m_reconciler;
};

TEST(ListReconciler, KeepsOneRowPerIdInTheListsOrder) {
    GtkmmStarted started;
    const Record a1{"a", "1"}, a2{"a", "2"}, a3{"a", "3"}, b1{"b", "1"}, c1{"c", "1"};
    Record aWide{"a", "1", true}, aHidden{"a", "hidden", false, false};
    struct Case {
        const char* name;
        std::vector<Record> before, after;
        std::string shown;
        std::vector<std::string> kept;
        int made;
        // Lists asked for while a row goes, in the middle of the change to `after`.
        std::map<std::string, std::vector<std::vector<Record>>> askWhenGone = {};
    };
    const std::vector<Case> cases = {
        {"a new id gets a row", {a1, b1}, {a1, b1, c1}, "a:1 b:1 c:1 |end", {"a", "b"}, 1},
        {"a row goes with its id", {a1, b1, c1}, {a1, c1}, "a:1 c:1 |end", {"a", "c"}, 0},
        {"reordering moves the rows", {a1, b1, c1}, {c1, a1, b1}, "c:1 a:1 b:1 |end", {"a", "b", "c"}, 0},
        {"an update keeps the row", {a1, b1}, {a2, b1}, "a:2 b:1 |end", {"a", "b"}, 0},
        {"the first record of a repeated id stands for it",
         {a1, b1},
         {a2, b1, a3},
         "a:2 b:1 |end",
         {"a", "b"},
         0},
        {"the repeat stands once the first goes", {a1, a2}, {a2}, "a:2 |end", {"a"}, 0},
        {"a row that cannot show its record is made again", {a1, b1}, {aWide, b1}, "a:1 b:1 |end", {"b"}, 1},
        {"an unwanted first record leaves its id without a row",
         {a1, b1},
         {aHidden, a2, b1},
         "b:1 |end",
         {"b"},
         0},
        {"an empty list leaves no row", {a1, b1}, {}, "|end", {}, 0},
        {"a list asked for while a row goes is shown after the change, and only the last",
         {a1, b1, c1},
         {a1, c1},
         "a:3 c:1 |end",
         {"a", "c"},
         0,
         {{"b", {{b1, c1}, {a3, c1}}}}},
    };
    for (const auto& c : cases) {
        Rows rows;
        rows.show(c.before);
        auto before = rows.rowsById();
        rows.made = 0;
        rows.askWhenGone = c.askWhenGone;
        rows.show(c.after);
        EXPECT_EQ(rows.shown(), c.shown) << c.name;
        EXPECT_EQ(rows.made, c.made) << c.name;
        auto after = rows.rowsById();
        for (const auto& id : c.kept)
            EXPECT_EQ(after[id], before[id]) << c.name << ": the row of " << id << " is the same widget";
        EXPECT_EQ(Row::alive, static_cast<int>(after.size())) << c.name << ": a row that left is destroyed";
    }
    EXPECT_EQ(Row::alive, 0);
}
} // namespace
