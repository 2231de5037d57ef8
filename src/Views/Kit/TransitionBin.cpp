/*
 * Moves a progress value between 0 and 1 on the frame clock and turns it into the child's opacity
 * and transform. Both enter and leave go through runTo, which either starts the ticks or settles
 * at once; settle is where each run ends, and after a leave it schedules finishLeaving, which
 * hands control back to the owner.
 */
#include "Views/Kit/TransitionBin.h"

#include "Views/Kit/Animations.h"
#include "Views/Kit/Later.h"

#include <gdkmm/frameclock.h>
#include <gtkmm/snapshot.h>

#include <algorithm>

TransitionBin::TransitionBin(Kind kind, Motion motion) : m_kind(kind), m_motion(motion) {
    // Visibility is part of showsWholly, so listeners must hear of it too.
    m_visibility = property_visible().signal_changed().connect([this] { progressed.emit(); });
}

TransitionBin::~TransitionBin() {
    m_visibility.disconnect();
}

void TransitionBin::enter() {
    // Dropping the callback cancels a leave under way; a finishLeaving already scheduled then
    // finds nothing to call.
    m_done = nullptr;
    set_can_target(true);
    settle(0);
    runTo(1);
}

void TransitionBin::leave(std::function<void()> done) {
    // An empty callback is replaced by one that does nothing, because a set m_done is what marks
    // the bin as leaving.
    m_done = done ? std::move(done) : [] {};
    set_can_target(false);
    progressed.emit();
    runTo(0);
}

void TransitionBin::runTo(double target) {
    m_ticks.stop();
    if (!animationsEnabled(*this) || m_motion.seconds <= 0 || m_progress == target) {
        settle(target);
        return;
    }
    // A leave begun at 0.6 runs from 0.6 to 0, still over the full duration.
    m_from = m_progress;
    m_to = target;
    // Negative means not started: the first tick sets the time, so a late first frame skips no
    // movement.
    m_startTime = -1;
    m_ticks.start(sigc::mem_fun(*this, &TransitionBin::tick));
}

bool TransitionBin::tick(const Glib::RefPtr<Gdk::FrameClock>& clock) {
    gint64 now = clock->get_frame_time();
    if (m_startTime < 0)
        m_startTime = now;
    // Frame times are in microseconds: 50,000 into a motion of 0.2 seconds gives 0.25.
    double fraction = std::min(1.0, static_cast<double>(now - m_startTime) / (m_motion.seconds * 1e6));
    if (fraction >= 1) {
        settle(m_to);
        return false;
    }
    m_progress = m_from + (m_to - m_from) * m_motion.curve.at(fraction);
    queue_allocate();
    queue_draw();
    progressed.emit();
    return true;
}

void TransitionBin::settle(double value) {
    m_progress = value;
    queue_allocate();
    queue_draw();
    progressed.emit();
    // Put off to a later turn, since the callback may destroy the bin while tick or leave is still
    // running.
    if (value == 0 && m_done)
        later(*this, [this] { finishLeaving(); });
}

void TransitionBin::finishLeaving() {
    // The bin may have entered again, or an earlier call may have taken the callback already.
    if (!m_done || m_progress != 0)
        return;
    auto done = std::exchange(m_done, nullptr);
    progressed.emit();
    done(); // may destroy this bin: nothing follows
}

Gtk::SizeRequestMode TransitionBin::get_request_mode_vfunc() const {
    return child() ? child()->get_request_mode() : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void TransitionBin::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                  int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    if (child() && child()->get_visible())
        child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
}

void TransitionBin::size_allocate_vfunc(int width, int height, int baseline) {
    if (!child() || !child()->get_visible())
        return;
    double hidden = 1 - m_progress;
    GskTransform* transform = nullptr;
    if (m_kind == Kind::slideAndFade) {
        // At progress 0.25 a bin 300 wide has its child at -225. Only this default is mirrored for
        // right-to-left text; a set offset is used as given.
        double dx = -width, dy = 0;
        if (m_slideOffset)
            std::tie(dx, dy) = *m_slideOffset;
        if (get_direction() == Gtk::TextDirection::RTL && !m_slideOffset)
            dx = width;
        graphene_point_t offset =
            GRAPHENE_POINT_INIT(static_cast<float>(dx * hidden), static_cast<float>(dy * hidden));
        transform = gsk_transform_translate(nullptr, &offset);
    } else if (m_kind == Kind::scaleAndFade) {
        // From 0.01, half way gives 0.505.
        float scale = static_cast<float>(m_scaleFrom + (1 - m_scaleFrom) * m_progress);
        graphene_point_t centre = GRAPHENE_POINT_INIT(width / 2.0f, height / 2.0f);
        graphene_point_t back = GRAPHENE_POINT_INIT(-width / 2.0f, -height / 2.0f);
        // Applied to a point in reverse order: centre to origin, scale, then back, so the middle
        // stays put.
        transform = gsk_transform_translate(nullptr, &centre);
        transform = gsk_transform_scale(transform, scale, scale);
        transform = gsk_transform_translate(transform, &back);
    }
    // Takes over the transform; null, as for a plain fade, means no change.
    gtk_widget_allocate(child()->gobj(), width, height, baseline, transform);
}

void TransitionBin::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    if (!child() || m_progress <= 0)
        return;
    bool fading = m_progress < 1;
    if (fading)
        snapshot->push_opacity(m_progress);
    snapshot_child(*child(), snapshot);
    if (fading)
        snapshot->pop();
}
