#include "Views/Sidebar/FacedButton.h"

FacedButton::FacedButton(Gtk::Widget& content, double corner) {
    add_css_class("mivo-borderless");
    // A click chooses without taking the keys from the field being typed in; Tab still reaches it.
    set_focus_on_click(false);
    m_face = Gtk::make_managed<Surface>();
    m_face->setShape(Squircle(corner));
    m_face->setClipsChild(true);
    m_face->setChild(&content);
    set_child(*m_face);
}
