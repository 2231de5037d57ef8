/*
 * Sets the tooltip only when its text differs, but writes the accessible label on every call.
 */
#include "Views/Kit/AccessibleName.h"

#include <gtk/gtk.h>

void setAccessibleName(Gtk::Widget& widget, const std::string& name) {
    if (widget.get_tooltip_text().raw() != name)
        widget.set_tooltip_text(name);
    gtk_accessible_update_property(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL, name.c_str(),
                                   -1);
}
