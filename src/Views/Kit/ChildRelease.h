#pragma once

#include <gtkmm/widget.h>

// The one child of a custom container leaves it here. A managed container whose last reference
// goes is finalized before its destructor runs, so the child must also leave when the container
// is destroyed, or it stays behind in a finalized parent: connect `releaseChildOnDestroy` in the
// constructor and call `releaseChild` in the destructor.
inline void releaseChild(Gtk::Widget*& child) {
    if (child)
        child->unparent();
    child = nullptr;
}

inline void releaseChildOnDestroy(Gtk::Widget& container, Gtk::Widget*& child) {
    container.signal_destroy().connect([&child] { releaseChild(child); });
}
