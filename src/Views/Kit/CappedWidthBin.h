#pragma once

#include "Views/Kit/ChildHost.h"

// Holds one child centred across the width it is given, at most `maxWidth` wide, with `margin`
// kept free on both sides. `marginInside` counts the margins within the cap (the child is then
// at most maxWidth - 2 * margin wide); otherwise they lie outside it. The bin draws nothing of its
// own and takes no clicks beside its child: they reach what lies below.
class CappedWidthBin : public ChildHost {
public:
    CappedWidthBin(int maxWidth, int margin, bool marginInside);

    // The child's width for the width offered.
    int childWidth(int available) const;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    bool contains_vfunc(double, double) const override { return false; }

private:
    int m_maxWidth;
    int m_margin;
    bool m_marginInside;
};
