/*
 * Shows and hides one child by animating a progress between 0, hidden, and 1, shown; the opacity,
 * the collapsed size and the child's transform all follow from it. enter and leave start the
 * animation, moved applies each change, and rested ends a leave through finishLeaving. A set
 * m_done marks a leave under way, and clearing it calls the leave off. A second value, m_move,
 * shifts the child independently of the progress and runs out to nothing.
 */
#include "Views/Kit/TransitionBin.h"

#include "Views/Kit/Later.h"

#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>
#include <utility>

TransitionBin::TransitionBin(Kind kind, Motion motion) : m_kind(kind), m_motion(motion) {
    m_visibility = property_visible().signal_changed().connect([this] { progressed.emit(); });
    m_progress.changed.connect(sigc::mem_fun(*this, &TransitionBin::moved));
    m_progress.settled.connect(sigc::mem_fun(*this, &TransitionBin::rested));
    // A move shifts the child inside the bin and leaves the bin's size alone, so a new allocation
    // is enough.
    m_move.changed.connect([this] {
        queue_allocate();
        progressed.emit();
    });
}

TransitionBin::~TransitionBin() {
    m_visibility.disconnect();
}

void TransitionBin::enter() {
    // An entry that interrupts a leave turns back from where it is; any other starts hidden.
    bool wasLeaving = isLeaving();
    // Calls off a leave: a finishLeaving already put off finds nothing to call and returns, so the
    // child that is entering again is not taken away.
    m_done = nullptr;
    set_can_target(true);
    if (!wasLeaving)
        m_progress.jumpTo(0);
    m_progress.animateTo(1, m_motion);
}

void TransitionBin::leave(std::function<void()> done) {
    // An absent callback becomes one that does nothing, because m_done must be set for the leave
    // to count as one. It is set before the animation starts, since moved and rested read it.
    m_done = done ? std::move(done) : [] {};
    set_can_target(false);
    progressed.emit();
    m_progress.animateTo(0, m_motion);
}

void TransitionBin::setShown(bool shown) {
    if (shown) {
        if (get_visible() && !isLeaving())
            return;
        set_visible(true);
        enter();
    } else {
        if (!get_visible() || isLeaving())
            return;
        leave([this] { set_visible(false); });
        // A leave that jumped has left already.
        if (!m_progress.moving()) {
            m_done = nullptr;
            set_visible(false);
        }
    }
}

// A leave under way is dropped here without its callback being called.
void TransitionBin::setShownAtOnce(bool shown) {
    m_done = nullptr;
    set_can_target(shown);
    m_progress.jumpTo(shown ? 1 : 0);
    set_visible(shown);
}

// Adds what is left of an earlier move, so the child goes on from where it is seen: with 100 at
// 0.4 still to go, a new dx of 30 starts it at 70.
void TransitionBin::moveFrom(double dx, double dy, Motion motion) {
    double left = m_move.value();
    m_moveX = m_moveX * left + dx;
    m_moveY = m_moveY * left + dy;
    m_move.jumpTo(1);
    m_move.animateTo(0, motion);
}

void TransitionBin::moved() {
    // Once nothing of a leaving child shows, it has left: a spring's swing about hidden is not
    // waited for.
    if (m_done && progress() <= 0 && m_progress.moving()) {
        m_progress.jumpTo(0);
        return;
    }
    // A spring can swing outside 0 to 1, which an opacity cannot follow.
    set_opacity(std::clamp(progress(), 0.0, 1.0));
    // A collapsing bin's size follows the progress.
    if (m_collapses)
        queue_resize();
    else
        queue_allocate();
    queue_draw();
    progressed.emit();
}

void TransitionBin::rested() {
    // Put off because the callback may destroy this bin, and with it the progress whose signal is
    // still being sent.
    if (m_done && progress() <= 0)
        later(*this, [this] { finishLeaving(); });
}

void TransitionBin::finishLeaving() {
    // Checked again, as an entry may have begun since this call was put off.
    if (!m_done || progress() > 0)
        return;
    // Taken out first, so listeners to progressed no longer find a leave pending, and the callback
    // outlives the bin if it destroys it.
    auto done = std::exchange(m_done, nullptr);
    progressed.emit();
    done(); // may destroy this bin: nothing follows
}
// How far the hidden child lies from its place: at a width of 200 the leading edge gives -200, or
// 200 in a right-to-left layout.
std::pair<double, double> TransitionBin::edgeOffset(int width, int height) const {
    bool rtl = get_direction() == Gtk::TextDirection::RTL;
    switch (m_edge) {
    case Edge::leading:
        return {rtl ? width : -width, 0};
    case Edge::trailing:
        return {rtl ? -width : width, 0};
    case Edge::top:
        return {0, -height};
    case Edge::bottom:
        return {0, height};
    }
    return {0, 0};
}

Gtk::SizeRequestMode TransitionBin::get_request_mode_vfunc() const {
    return child() ? child()->get_request_mode() : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

// A size of 80 at progress 0.25 gives 20. At 1.1 it stays 80, or becomes 88 where overshooting is
// allowed.
int TransitionBin::collapsed(Gtk::Orientation orientation, int size) const {
    if (m_collapses != orientation)
        return size;
    double room = m_collapseOvershoots ? std::max(0.0, progress()) : std::clamp(progress(), 0.0, 1.0);
    return static_cast<int>(std::lround(size * room));
}

void TransitionBin::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                  int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    if (!child() || !child()->get_visible())
        return;
    // Collapsing, the child keeps its own size across: the bin's is only the shown part.
    if (m_collapses && m_collapses != orientation && progress() != 1)
        forSize = -1;
    child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    if (m_collapses == orientation) {
        minimum = collapsed(orientation, minimum);
        natural = collapsed(orientation, natural);
        minimumBaseline = naturalBaseline = -1;
    }
}

void TransitionBin::size_allocate_vfunc(int width, int height, int baseline) {
    if (!child() || !child()->get_visible())
        return;
    // Negative once the progress passes 1, which carries a slide beyond its resting place.
    double hidden = 1 - progress();
    // Collapsing, the child is laid out whole and the bin shows the part of it that fits; a room
    // that overshoots gives the child no more than its own size.
    if (m_collapses && progress() != 1) {
        int ignored = 0, natural = 0;
        // With a natural size of 80, an allocation of 20 below progress 1 still lays the child out
        // at 80, and one of 88 above it does too.
        bool under = progress() < 1;
        if (m_collapses == Gtk::Orientation::HORIZONTAL) {
            child()->measure(Gtk::Orientation::HORIZONTAL, height, ignored, natural, ignored, ignored);
            width = under ? std::max(width, natural) : natural;
        } else {
            child()->measure(Gtk::Orientation::VERTICAL, width, ignored, natural, ignored, ignored);
            height = under ? std::max(height, natural) : natural;
        }
        baseline = -1;
    }
    graphene_point_t moved = GRAPHENE_POINT_INIT(static_cast<float>(m_moveX * m_move.value()),
                                                 static_cast<float>(m_moveY * m_move.value()));
    // Each gsk_transform call takes over the transform passed to it, and the allocation takes the
    // last one, so nothing is released here.
    GskTransform* transform = gsk_transform_translate(nullptr, &moved);
    if (m_kind == Kind::slideAndFade) {
        auto [dx, dy] = m_slideOffset ? *m_slideOffset : edgeOffset(width, height);
        graphene_point_t offset =
            GRAPHENE_POINT_INIT(static_cast<float>(dx * hidden), static_cast<float>(dy * hidden));
        transform = gsk_transform_translate(transform, &offset);
    } else if (m_kind == Kind::scaleAndFade) {
        // From 0.8, progress 0.5 gives 0.9. A swing below 0 does not shrink the child further.
        float scale = static_cast<float>(m_scaleFrom + (1 - m_scaleFrom) * std::max(0.0, progress()));
        graphene_point_t centre = GRAPHENE_POINT_INIT(width / 2.0f, height / 2.0f);
        graphene_point_t back = GRAPHENE_POINT_INIT(-width / 2.0f, -height / 2.0f);
        transform = gsk_transform_translate(transform, &centre);
        transform = gsk_transform_scale(transform, scale, scale);
        transform = gsk_transform_translate(transform, &back);
    }
    gtk_widget_allocate(child()->gobj(), width, height, baseline, transform);
}

void TransitionBin::compute_expand_vfunc(bool& hexpand, bool& vexpand) {
    hexpand = child() && child()->compute_expand(Gtk::Orientation::HORIZONTAL);
    vexpand = child() && child()->compute_expand(Gtk::Orientation::VERTICAL);
}

// snapshot_child applies the transform given at allocation, so no offset or scale is worked out
// again here.
void TransitionBin::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    // Faded by its own opacity, which its parent applies.
    if (child() && progress() > 0)
        snapshot_child(*child(), snapshot);
}
