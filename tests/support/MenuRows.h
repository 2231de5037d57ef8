#pragma once

#include "Views/Kit/ContextMenu.h"

#include <gtkmm/separator.h>

#include <string>
#include <vector>

// The page a context menu shows, a line per row: its text, then "[symbol]" where it has one,
// "red" where it is destructive, ">" where it opens a submenu; a row leading back out of a
// submenu starts with "<", and "--" stands for the line between sections.
inline std::vector<std::string> menuRows(const ContextMenu& menu) {
    std::vector<std::string> lines;
    const Gtk::Widget* column = menu.get_child();
    for (auto* child = column ? column->get_first_child() : nullptr; child;
         child = child->get_next_sibling()) {
        if (dynamic_cast<const Gtk::Separator*>(child)) {
            lines.push_back("--");
            continue;
        }
        auto* row = dynamic_cast<const ContextMenuRow*>(child);
        if (!row)
            continue;
        bool back = row->role() == ContextMenuRow::Role::back;
        std::string line = (back ? "< " : "") + row->text().raw();
        if (!back && !row->symbol().empty())
            line += " [" + row->symbol() + "]";
        if (row->destructive())
            line += " red";
        if (row->role() == ContextMenuRow::Role::submenu)
            line += " >";
        lines.push_back(line);
    }
    return lines;
}
