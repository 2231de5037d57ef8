#pragma once

#include <gtkmm/widget.h>

#include <functional>
#include <string>
#include <vector>

// Walking and searching a tree of widgets, for the view-test fixtures: a fixture derives from
// this and its tests call these unqualified.
struct WidgetTree {
    // Runs the function on the widget and every widget below it.
    static void walk(Gtk::Widget& widget, const std::function<void(Gtk::Widget&)>& visit) {
        visit(widget);
        for (auto* child = widget.get_first_child(); child; child = child->get_next_sibling())
            walk(*child, visit);
    }

    // The first widget of the name below the root, or none when it is of another type.
    template <typename W = Gtk::Widget> static W* find(Gtk::Widget& root, const std::string& name) {
        W* found = nullptr;
        walk(root, [&](Gtk::Widget& widget) {
            if (!found && std::string(widget.get_name()) == name)
                found = dynamic_cast<W*>(&widget);
        });
        return found;
    }

    // Every widget of the type below the root, in tree order.
    template <typename W = Gtk::Widget> static std::vector<W*> all(Gtk::Widget& root) {
        std::vector<W*> found;
        walk(root, [&](Gtk::Widget& widget) {
            if (auto* typed = dynamic_cast<W*>(&widget))
                found.push_back(typed);
        });
        return found;
    }
};
