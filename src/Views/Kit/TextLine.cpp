/*
 * Makes a managed label, owned by its later container; the name and class are hooks for style
 * rules.
 */
#include "Views/Kit/TextLine.h"

Gtk::Label* makeTextLine(const char* name, const char* cssClass, Pango::EllipsizeMode ellipsize) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_name(name);
    label->add_css_class(cssClass);
    label->set_xalign(0);
    label->set_ellipsize(ellipsize);
    label->set_single_line_mode(true);
    return label;
}
