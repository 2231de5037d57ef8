#pragma once

#include <gtkmm/listitem.h>
#include <gtkmm/signallistitemfactory.h>

#include <functional>
#include <map>
#include <memory>

// How the rows of a list view or a drop-down are made and shown, typed: a row is made once as
// the list's own row type and then shows whichever item of the list's item type it is bound to,
// so the one who made it never looks through a list item for it.
template <typename Item, typename Row> struct RowFactory {
    struct Rules {
        // A new managed row.
        std::function<Row*()> make;
        // The row shows the item.
        std::function<void(Row&, const Item&)> bind;
        // Optional: the row shows no item any more. It may run as the list goes, so it touches
        // only the row.
        std::function<void(Row&)> unbind = {};
        // Optional: whether the item's row can be activated; else the toolkit's default (yes).
        std::function<bool(const Item&)> activatable = {};
        bool selectable = true;
    };

    static Glib::RefPtr<Gtk::SignalListItemFactory> create(Rules rules) {
        // The list calls these as long as it lives, which may be longer than whoever made it.
        struct Rows {
            Rules rules;
            std::map<const GtkListItem*, Row*> byItem;
            Row* of(const Glib::RefPtr<Gtk::ListItem>& item) const {
                auto found = byItem.find(item->gobj());
                return found != byItem.end() ? found->second : nullptr;
            }
        };
        auto rows = std::make_shared<Rows>(Rows{std::move(rules), {}});
        auto factory = Gtk::SignalListItemFactory::create();
        factory->signal_setup().connect([rows](const Glib::RefPtr<Gtk::ListItem>& item) {
            Row* row = rows->rules.make();
            rows->byItem[item->gobj()] = row;
            item->set_child(*row);
            item->set_selectable(rows->rules.selectable);
        });
        factory->signal_bind().connect([rows](const Glib::RefPtr<Gtk::ListItem>& item) {
            Row* row = rows->of(item);
            // The list's model holds only items of its type.
            auto shown = std::dynamic_pointer_cast<Item>(item->get_item());
            if (!row || !shown)
                return;
            if (rows->rules.activatable)
                item->set_activatable(rows->rules.activatable(*shown));
            rows->rules.bind(*row, *shown);
        });
        factory->signal_unbind().connect([rows](const Glib::RefPtr<Gtk::ListItem>& item) {
            if (Row* row = rows->of(item); row && rows->rules.unbind)
                rows->rules.unbind(*row);
        });
        factory->signal_teardown().connect(
            [rows](const Glib::RefPtr<Gtk::ListItem>& item) { rows->byItem.erase(item->gobj()); });
        return factory;
    }
};
