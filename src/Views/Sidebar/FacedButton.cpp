/*
 * Wraps the content in a clipped, rounded surface, which becomes the button's only child.
 */
#include "Views/Sidebar/FacedButton.h"

FacedButton::FacedButton(Gtk::Widget& content, double corner) {
    add_css_class("mivo-borderless");
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(corner));
    m_face->setClipsChild(true);
    m_face->setChild(&content);
    set_child(*m_face);
}
