#pragma once

#include "Views/Kit/ChildHost.h"

#include <gtkmm/eventcontrollerscroll.h>

#include <algorithm>
#include <functional>
#include <vector>

// The tab strip's sideways-scrolling area: its child (the row of pills) keeps its natural width
// and is shown through the area's width, clipped, without scroll indicators. A vertical wheel, a
// horizontal one and a touchpad all move it sideways. Asked to reveal its target (widgets read as
// they are at each layout), it keeps them in view until the user scrolls.
class TabRowScroller : public ChildHost {
public:
    // The widgets, inside the child, that are to be seen whole.
    using RevealTarget = std::function<std::vector<Gtk::Widget*>()>;

    explicit TabRowScroller(RevealTarget revealTarget);

    // Brings the target into view once the row has been laid out again, and keeps it there
    // through later layouts until the user scrolls.
    void revealAfterLayout();
    // How far the row is scrolled, in points from its start.
    double offset() const { return m_offset; }
    // How far it can be scrolled at its width now.
    double maxOffset() const { return std::max(0, m_childWidth - get_width()); }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;

private:
    bool scrolled(double dx, double dy);
    void placeChild(int width, int height, int baseline);
    void reveal(int width);

    RevealTarget m_revealTarget;
    // Owned by the widget.
    Gtk::EventControllerScroll* m_scroll = nullptr;
    // The target is kept in view from a reveal until the user scrolls.
    bool m_revealing = false;
    double m_offset = 0;
    int m_childWidth = 0;
};
