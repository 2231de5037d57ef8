/*
 * Builds and spaces the plain widgets of a view. The label and the spacer are managed widgets, so
 * the container they are added to owns them and callers don't delete them. Margins replace those
 * set before; they don't add up.
 */
#include "Views/Sidebar/Layout.h"

#include <gtkmm/box.h>

Gtk::Label* makeLabel(const std::string& text, const char* cssClass) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_text(text);
    label->add_css_class(cssClass);
    label->set_xalign(0);
    return label;
}

Gtk::Widget* makeSpacer() {
    auto* space = Gtk::make_managed<Gtk::Box>();
    space->set_hexpand(true);
    return space;
}

void setMargins(Gtk::Widget& widget, int start, int end, int top, int bottom) {
    widget.set_margin_start(start);
    widget.set_margin_end(end);
    widget.set_margin_top(top);
    widget.set_margin_bottom(bottom);
}

void setPadding(Gtk::Widget& widget, int horizontal, int vertical) {
    setMargins(widget, horizontal, horizontal, vertical, vertical);
}
