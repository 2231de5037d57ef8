#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/ListReconciler.h"

// Shows one of its children and keeps the others mounted aside: mapped and running (a hidden
// page keeps its timers, nothing reloads when it is shown again), but transparent, placed far
// outside the stack, taking no clicks and unable to take the keyboard focus. The focus never
// stays in a hidden child: when the child holding it is hidden it moves to the shown child, or
// nowhere. The stack takes the size it is given (a child never widens the window) and its own
// uncovered area takes no clicks.
class MountedStack : public ChildHost, public RowHost {
public:
    static constexpr int hiddenOffset = 15000;

    MountedStack();

    // Children come and go through a reconciler (or these calls); a new one starts hidden.
    void placeRow(Gtk::Widget& child, Gtk::Widget* after) override;
    void removeRow(Gtk::Widget& child) override;

    // The child to show; none hides them all.
    void setShownChild(Gtk::Widget* child);
    Gtk::Widget* shownChild() const { return m_shown; }
    // While not focusable (the stack's owner is hidden as a whole) not even the shown child can
    // take the focus, and the focus leaves the stack.
    void setFocusable(bool focusable);
    bool focusable() const { return m_focusable; }

    // Gives the keyboard focus to the shown child, as its own grab_focus places it; false when
    // none is shown, the stack is not focusable or the child takes none.
    bool focusShown();
    // Whether the window's keyboard focus is in the stack.
    bool holdsFocus() const;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    bool contains_vfunc(double, double) const override { return false; }

private:
    void apply();
    void hide(Gtk::Widget& child);

    Gtk::Widget* m_shown = nullptr;
    bool m_focusable = true;
};
