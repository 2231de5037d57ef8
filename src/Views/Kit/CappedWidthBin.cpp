/*
 * Fits one child into the offered width in two passes: measuring asks the child for its height at
 * the capped width, and allocation centres it at that width. Both take the width from the same
 * function.
 */
#include "Views/Kit/CappedWidthBin.h"

#include <algorithm>

CappedWidthBin::CappedWidthBin(int maxWidth, int margin, bool marginInside)
    : m_maxWidth(maxWidth), m_margin(margin), m_marginInside(marginInside) {
    set_hexpand(true);
}

int CappedWidthBin::childWidth(int available) const {
    // With a cap of 520 and a margin of 50, an offer of 600 gives 420 with the margins inside and
    // 500 with them outside; an offer of 80 gives 0.
    int width = m_marginInside ? std::min(available, m_maxWidth) - 2 * m_margin
                               : std::min(available - 2 * m_margin, m_maxWidth);
    return std::max(width, 0);
}

Gtk::SizeRequestMode CappedWidthBin::get_request_mode_vfunc() const {
    // The child's text may wrap, so its height depends on the width.
    return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void CappedWidthBin::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                   int& minimumBaseline, int& naturalBaseline) const {
    minimumBaseline = naturalBaseline = -1;
    minimum = natural = 0;
    if (!child())
        return;
    if (orientation == Gtk::Orientation::HORIZONTAL) {
        // Takes whatever width it is offered; the child is fitted into it.
        int childMin = 0, childNat = 0, b1, b2;
        child()->measure(orientation, -1, childMin, childNat, b1, b2);
        minimum = childMin + 2 * m_margin;
        natural = std::max(minimum, m_marginInside ? m_maxWidth : m_maxWidth + 2 * m_margin);
        return;
    }
    int b1, b2;
    child()->measure(orientation, forSize < 0 ? -1 : std::max(childWidth(forSize), 0), minimum, natural, b1,
                     b2);
}

void CappedWidthBin::size_allocate_vfunc(int width, int height, int baseline) {
    if (!child())
        return;
    int childMin = 0, childNat = 0, b1, b2;
    child()->measure(Gtk::Orientation::HORIZONTAL, -1, childMin, childNat, b1, b2);
    // A child is never allocated less than its minimum width, even where that exceeds the cap.
    int childW = std::max(childWidth(width), childMin);
    Gtk::Allocation allocation((width - childW) / 2, 0, childW, height);
    child()->size_allocate(allocation, baseline);
}
