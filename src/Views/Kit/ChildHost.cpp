#include "Views/Kit/ChildHost.h"

#include "Views/Kit/ChildRelease.h"

ChildHost::ChildHost() {
    releaseChildOnDestroy(*this, m_child);
}

ChildHost::~ChildHost() {
    releaseChild(m_child);
}

void ChildHost::setChild(Gtk::Widget* child) {
    if (child == m_child)
        return;
    releaseChild(m_child);
    m_child = child;
    if (m_child)
        m_child->set_parent(*this);
}
