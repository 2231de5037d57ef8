#pragma once

#include "Views/Kit/Motion.h"
#include "Views/Kit/TickCallback.h"

#include <gtkmm/widget.h>
#include <sigc++/sigc++.h>

#include <optional>

// The one way a view moves: it runs a value from where it is to where it is sent, along a motion
// (an ease or a spring), on the widget's frame clock, and tells its owner at every step to draw
// or lay out again. Sent somewhere else on the way, it sets off from where it is at the speed it
// has. It jumps to the end when the desktop's animations are off or the widget's window is not
// in use, and once it comes to rest it leaves no tick callback running: a settled view costs
// nothing. Values are on the scale of 0 to 1 unless a precision of their own is set.
class Animator : public sigc::trackable {
public:
    explicit Animator(Gtk::Widget& widget, double value = 0, double precision = 0.001);
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Sends the value to the target along the motion. Sending it to where it is going already
    // changes nothing; a motion that jumps, or nobody to see it, puts it there at once.
    void animateTo(double target, Motion motion);
    // Puts the value at once where it is sent, stopping any run.
    void jumpTo(double value);

    double value() const { return m_value; }
    double velocity() const { return m_velocity; }
    double target() const { return m_run ? m_run->target() : m_value; }
    bool moving() const { return m_ticks.running(); }
    // Seconds since the running run set off, as of its last step.
    double elapsed() const { return m_elapsed; }
    // Whether a run would move now: animations on, the widget shown and its window in use.
    bool canAnimate() const;

    // After every change of the value: each step, a jump, the arrival.
    sigc::signal<void()> changed;
    // When the value comes to rest at its target, after a run or a jump.
    sigc::signal<void()> settled;

private:
    bool step(const Glib::RefPtr<Gdk::FrameClock>& clock);
    void settle(double value);

    Gtk::Widget& m_widget;
    double m_value;
    double m_velocity = 0;
    double m_precision;
    std::optional<MotionRun> m_run;
    gint64 m_start = 0;
    double m_elapsed = 0;
    TickCallback m_ticks;
};
