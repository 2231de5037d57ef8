/*
 * Keeps parenting and unparenting in one place, so a host going away through either its destroy
 * signal or direct deletion lets its children go once. The connection `m_destroy` tells the
 * destructor which of the two happened.
 */
#include "Views/Kit/ChildHost.h"

ChildHost::ChildHost() {
    m_destroy = signal_destroy().connect(sigc::mem_fun(*this, &ChildHost::destroyed));
}

ChildHost::~ChildHost() {
    if (!m_destroy.connected())
        return; // destroyed already, and its children gone with it
    m_destroy.disconnect();
    releaseAll();
}

void ChildHost::destroyed() {
    m_destroy.disconnect();
    releaseAll();
}

void ChildHost::setChild(Gtk::Widget* child) {
    // Letting go of the same child first could destroy a managed one before it is taken in again.
    if (child && child == m_child)
        return;
    releaseAll();
    m_child = child;
    if (child)
        adopt(*child);
}

void ChildHost::adopt(Gtk::Widget& child, Gtk::Widget* after) {
    if (after)
        child.insert_after(*this, *after);
    else
        child.insert_at_start(*this);
}

void ChildHost::release(Gtk::Widget& child) {
    if (&child == m_child)
        m_child = nullptr;
    if (child.get_parent() == this)
        child.unparent();
}

void ChildHost::releaseAll() {
    m_child = nullptr;
    // Unparenting takes the child off the list, so the first child is asked for anew each time.
    while (Gtk::Widget* child = get_first_child())
        child->unparent();
}

ChildHost::ChildDrawing ChildHost::drawingOf(Gtk::Widget& child) {
    GtkSnapshot* drawing = gtk_snapshot_new();
    gtk_widget_snapshot_child(gobj(), child.gobj(), drawing);
    return ChildDrawing(gtk_snapshot_free_to_node(drawing));
}
