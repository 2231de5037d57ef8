/*
 * Lays every child out at the stack's full size and tells the shown one from the rest by opacity,
 * input flags and horizontal place. Changes of the shown child or of focusability go through one
 * pass over the children, which then settles the keyboard focus. A newcomer is hidden on its own,
 * without that pass.
 */
#include "Views/Kit/MountedStack.h"

#include <gtkmm/root.h>

namespace {
bool within(const Gtk::Widget* focus, const Gtk::Widget& widget) {
    return focus && (focus == &widget || focus->is_ancestor(const_cast<Gtk::Widget&>(widget)));
}
} // namespace

MountedStack::MountedStack() {
    set_hexpand(true);
    set_vexpand(true);
}

void MountedStack::placeRow(Gtk::Widget& child, Gtk::Widget* after) {
    // Read before the child is adopted, since afterwards its parent no longer tells. Only a
    // newcomer is hidden, so reordering the shown child leaves it visible.
    bool placed = child.get_parent() == this;
    adopt(child, after);
    if (!placed) {
        hide(child);
        queue_allocate();
    }
}

void MountedStack::removeRow(Gtk::Widget& child) {
    // Forgotten before the release, so the pointer never outlives the child's place here.
    if (&child == m_shown)
        m_shown = nullptr;
    release(child);
}

void MountedStack::setShownChild(Gtk::Widget* child) {
    // A widget that is not a child of this stack counts as none.
    m_shown = child && child->get_parent() == this ? child : nullptr;
    apply();
}

void MountedStack::setFocusable(bool focusable) {
    m_focusable = focusable;
    apply();
}

void MountedStack::hide(Gtk::Widget& child) {
    child.set_opacity(0);
    child.set_can_target(false);
    child.set_can_focus(false);
}

void MountedStack::apply() {
    // Asked before the loop changes which children may take the focus.
    bool focusWasInside = holdsFocus();
    for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (child != m_shown) {
            hide(*child);
            continue;
        }
        child->set_opacity(1);
        child->set_can_target(true);
        child->set_can_focus(m_focusable);
    }
    queue_allocate();
    if (!focusWasInside)
        return;
    // Not null here: the focus can only have been inside if there was a root.
    auto* root = get_root();
    if (m_shown && m_focusable && within(root->get_focus(), *m_shown))
        return;
    if (!focusShown())
        root->unset_focus();
}

bool MountedStack::focusShown() {
    if (!m_shown || !m_focusable)
        return false;
    return m_shown->grab_focus();
}

bool MountedStack::holdsFocus() const {
    auto* root = const_cast<MountedStack*>(this)->get_root();
    return root && within(root->get_focus(), *this);
}

Gtk::SizeRequestMode MountedStack::get_request_mode_vfunc() const {
    return Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void MountedStack::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                                 int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
}

void MountedStack::size_allocate_vfunc(int width, int height, int baseline) {
    for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        // Hidden children keep the real size, so showing one only moves it. In a stack 800 wide
        // they span 15000 to 15800.
        int x = child == m_shown ? 0 : hiddenOffset;
        child->size_allocate(Gtk::Allocation(x, 0, width, height), baseline);
    }
}
