#include "Views/Kit/ChildHost.h"

ChildHost::~ChildHost() {
    if (m_child)
        m_child->unparent();
}

void ChildHost::setChild(Gtk::Widget* child) {
    if (child == m_child)
        return;
    if (m_child)
        m_child->unparent();
    m_child = child;
    if (m_child)
        m_child->set_parent(*this);
}
