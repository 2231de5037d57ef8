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
}

TransitionBin::~TransitionBin() {
    m_visibility.disconnect();
}

void TransitionBin::enter() {
    // An entry that interrupts a leave turns back from where it is; any other starts hidden.
    bool wasLeaving = isLeaving();
    m_done = nullptr;
    set_can_target(true);
    if (!wasLeaving)
        m_progress.jumpTo(0);
    m_progress.animateTo(1, m_motion);
}

void TransitionBin::setShown(bool shown) {
    if (shown == this->shown())
        return;
    if (shown) {
        set_visible(true);
        enter();
    } else {
        leave([this] { set_visible(false); });
    }
}

void TransitionBin::leave(std::function<void()> done) {
    m_done = done ? std::move(done) : [] {};
    set_can_target(false);
    progressed.emit();
    m_progress.animateTo(0, m_motion);
}

void TransitionBin::moved() {
    // Once nothing of a leaving child shows, it has left: a spring's swing about hidden is not
    // waited for.
    if (m_done && progress() <= 0 && m_progress.moving()) {
        m_progress.jumpTo(0);
        return;
    }
    // Its room in a column changes with the progress: the column is laid out again.
    if (m_heightFollows)
        queue_resize();
    else
        queue_allocate();
    queue_draw();
    progressed.emit();
}

void TransitionBin::rested() {
    if (m_done && progress() <= 0)
        later(*this, [this] { finishLeaving(); });
}

void TransitionBin::finishLeaving() {
    if (!m_done || progress() > 0)
        return;
    auto done = std::exchange(m_done, nullptr);
    progressed.emit();
    done(); // may destroy this bin: nothing follows
}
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

void TransitionBin::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                  int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    if (!child() || !child()->get_visible())
        return;
    child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    if (m_heightFollows && orientation == Gtk::Orientation::VERTICAL) {
        double room = std::max(0.0, progress());
        minimum = static_cast<int>(std::lround(minimum * room));
        natural = static_cast<int>(std::lround(natural * room));
        minimumBaseline = naturalBaseline = -1;
    }
}

void TransitionBin::size_allocate_vfunc(int width, int height, int baseline) {
    if (!child() || !child()->get_visible())
        return;
    double hidden = 1 - progress();
    if (m_heightFollows) {
        // The child keeps its own height for the width, however little room the bin has now.
        int minimum = 0, natural = 0, ignored = 0;
        child()->measure(Gtk::Orientation::VERTICAL, width, minimum, natural, ignored, ignored);
        height = natural;
        baseline = -1;
    }
    GskTransform* transform = nullptr;
    if (m_kind == Kind::slideAndFade) {
        auto [dx, dy] = m_slideOffset ? *m_slideOffset : edgeOffset(width, height);
        graphene_point_t offset =
            GRAPHENE_POINT_INIT(static_cast<float>(dx * hidden), static_cast<float>(dy * hidden));
        transform = gsk_transform_translate(nullptr, &offset);
    } else if (m_kind == Kind::scaleAndFade) {
        float scale = static_cast<float>(m_scaleFrom + (1 - m_scaleFrom) * std::max(0.0, progress()));
        graphene_point_t centre = GRAPHENE_POINT_INIT(width / 2.0f, height / 2.0f);
        graphene_point_t back = GRAPHENE_POINT_INIT(-width / 2.0f, -height / 2.0f);
        transform = gsk_transform_translate(nullptr, &centre);
        transform = gsk_transform_scale(transform, scale, scale);
        transform = gsk_transform_translate(transform, &back);
    }
    gtk_widget_allocate(child()->gobj(), width, height, baseline, transform);
}

void TransitionBin::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    if (!child() || progress() <= 0)
        return;
    bool fading = progress() < 1;
    if (fading)
        snapshot->push_opacity(progress());
    snapshot_child(*child(), snapshot);
    if (fading)
        snapshot->pop();
}
