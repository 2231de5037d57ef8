#pragma once

#include "Views/Kit/ChildHost.h"

// Holds one child that may be laid out wider than the bin: the bin asks for no least width of its
// own and gives its child the width it is given, or the child's least width where that is more;
// the owner clips what lies beyond. A view whose width runs from one size to another lays out its
// content at every width between, even where the content cannot be that narrow.
class LooseWidthBin : public ChildHost {
protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;

private:
    int childWidth(int width) const;
};
