#pragma once

#include <gtkmm/box.h>
#include <gtkmm/overlay.h>

// A layout-only container for overlay layers: its children take clicks as usual, but its own
// uncovered area does not, so a click there reaches the layer below.
template <typename Container> class ClickThrough : public Container {
public:
    using Container::Container;

protected:
    bool contains_vfunc(double, double) const override { return false; }
};

using ClickThroughBox = ClickThrough<Gtk::Box>;
using ClickThroughOverlay = ClickThrough<Gtk::Overlay>;
