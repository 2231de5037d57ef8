#include "Views/Kit/Animator.h"

#include "Views/Kit/Animations.h"
#include "Views/Kit/FrameTime.h"
#include "Views/Kit/WindowInUse.h"

Animator::Animator(Gtk::Widget& widget, double value, double precision)
    : m_widget(widget), m_value(value), m_precision(precision), m_ticks(widget) {}

bool Animator::canAnimate() const {
    return animationsEnabled(m_widget) && m_widget.get_mapped() && WindowInUse::widgetInUse(m_widget);
}

void Animator::animateTo(double target, Motion motion) {
    if (m_run && m_run->target() == target && moving())
        return;
    if (motion.jumps() || !canAnimate()) {
        jumpTo(target);
        return;
    }
    if (!moving() && m_value == target) {
        settle(target);
        return;
    }
    // From where it was last drawn, at the speed it had there.
    m_run.emplace(m_value, target, m_velocity, motion);
    m_start = FrameTime::now(m_widget.get_frame_clock());
    m_elapsed = 0;
    if (!m_ticks.running())
        m_ticks.start(sigc::mem_fun(*this, &Animator::step));
}

void Animator::jumpTo(double value) {
    m_ticks.stop();
    settle(value);
}

bool Animator::step(const Glib::RefPtr<Gdk::FrameClock>& clock) {
    if (!m_run)
        return false;
    // A window put out of use on the way (minimised, left for another) ends its motion at once.
    m_elapsed = static_cast<double>(FrameTime::now(clock) - m_start) / 1e6;
    if (!canAnimate() || m_run->finishedAt(m_elapsed, m_precision)) {
        // Stopped before the owner hears, so what it does then (another run) starts afresh.
        m_ticks.stop();
        settle(m_run->target());
        return false;
    }
    m_value = m_run->valueAt(m_elapsed);
    m_velocity = m_run->velocityAt(m_elapsed);
    changed.emit();
    return true;
}

void Animator::settle(double value) {
    m_run.reset();
    m_velocity = 0;
    m_elapsed = 0;
    bool moved = m_value != value;
    m_value = value;
    if (moved)
        changed.emit();
    settled.emit();
}
