/*
 * Climbs the parents from `widget`, stopping before `within`, whose own visibility and opacity are
 * not checked.
 */
#include "Views/Kit/Covering.h"

#include <gtkmm/widget.h>

bool drawnWhole(const Gtk::Widget& widget, const Gtk::Widget& within) {
    for (const Gtk::Widget* each = &widget; each && each != &within; each = each->get_parent())
        if (!each->is_drawable() || each->get_opacity() < 1)
            return false;
    return true;
}
