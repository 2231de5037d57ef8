#include "Views/Canvas/TabRowScroller.h"

#include <gtkmm/eventcontrollerscroll.h>

#include <algorithm>
#include <cmath>

TabRowScroller::TabRowScroller(RevealTarget revealTarget) : m_revealTarget(std::move(revealTarget)) {
    set_name("TabRowScroller");
    set_overflow(Gtk::Overflow::HIDDEN);
    auto scroll = Gtk::EventControllerScroll::create();
    scroll->set_flags(Gtk::EventControllerScroll::Flags::BOTH_AXES);
    scroll->signal_scroll().connect(sigc::mem_fun(*this, &TabRowScroller::scrolled), false);
    m_scroll = scroll.get();
    add_controller(scroll);
}

void TabRowScroller::revealAfterLayout() {
    m_revealing = true;
    queue_allocate();
}

Gtk::SizeRequestMode TabRowScroller::get_request_mode_vfunc() const {
    return Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void TabRowScroller::measure_vfunc(Gtk::Orientation orientation, int, int& minimum, int& natural,
                                   int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    if (!child() || !child()->get_visible())
        return;
    child()->measure(orientation, -1, minimum, natural, minimumBaseline, naturalBaseline);
    // Sideways it takes what it is given, down to nothing, and scrolls the rest.
    if (orientation == Gtk::Orientation::HORIZONTAL)
        minimum = 0;
}

void TabRowScroller::size_allocate_vfunc(int width, int height, int baseline) {
    if (!child())
        return;
    int minimum = 0, natural = 0, ignored = 0;
    child()->measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
    m_childWidth = std::max(natural, width);
    placeChild(width, height, baseline);
    // Every layout until the user scrolls: the row may be laid out several times before it has
    // its final width.
    if (m_revealing) {
        reveal(width);
        placeChild(width, height, baseline);
    }
}

void TabRowScroller::placeChild(int width, int height, int baseline) {
    m_offset = std::clamp(m_offset, 0.0, static_cast<double>(m_childWidth - width));
    Gtk::Allocation allocation(-static_cast<int>(std::round(m_offset)), 0, m_childWidth, height);
    child()->size_allocate(allocation, baseline);
}

void TabRowScroller::reveal(int width) {
    // The span of the targets, where they lie in the area now.
    double start = 0, end = 0;
    bool any = false;
    for (Gtk::Widget* widget : m_revealTarget()) {
        graphene_rect_t bounds;
        if (!widget || !widget->is_ancestor(*this) ||
            !gtk_widget_compute_bounds(widget->gobj(), gobj(), &bounds))
            continue;
        start = any ? std::min(start, static_cast<double>(bounds.origin.x)) : bounds.origin.x;
        end = any ? std::max(end, static_cast<double>(bounds.origin.x + bounds.size.width))
                  : bounds.origin.x + bounds.size.width;
        any = true;
    }
    if (!any)
        return;
    if (end > width)
        m_offset += end - width;
    if (start < 0)
        m_offset += start;
}

bool TabRowScroller::scrolled(double dx, double dy) {
    int width = get_width();
    if (m_childWidth <= width)
        return false;
    // Either axis moves it sideways: a wheel's notches in steps that grow with the area, as the
    // toolkit's scrolled views step; a touchpad's deltas in points.
    double delta = dx + dy;
    if (m_scroll->get_unit() == Gdk::ScrollUnit::WHEEL)
        delta *= std::pow(static_cast<double>(width), 2.0 / 3.0);
    m_offset = std::clamp(m_offset + delta, 0.0, static_cast<double>(m_childWidth - width));
    m_revealing = false;
    queue_allocate();
    return true;
}
