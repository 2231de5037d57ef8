#pragma once

#include <gtkmm/widget.h>

#include <functional>

// The clock of a view's endless animations: seconds since the view was first drawn, from the
// display's frame clock, so nothing runs while the window is not being drawn. It asks for a
// redraw only a few times a second: the motions it drives are slow and soft, and each redraw of
// ours repaints the whole window. With the desktop's animations off the clock stays at 0.
class AnimationClock {
public:
    AnimationClock(Gtk::Widget& widget, double framesPerSecond);
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // The time of the frame being drawn, a whole number of frame steps.
    double seconds() const { return m_seconds; }

    // The phase of a linear run of the given length repeating forever, from 0 towards 1.
    double loop(double period) const;
    // The phase of an ease-in-out run that repeats forever, reversing each time: 0, up to 1,
    // back to 0.
    double pingPong(double period) const;

private:
    bool onTick(const Glib::RefPtr<Gdk::FrameClock>& clock);
    bool animationsEnabled() const;

    Gtk::Widget& m_widget;
    double m_framesPerSecond;
    double m_seconds = 0;
    gint64 m_start = -1;
    gint64 m_lastStep = -1;
    guint m_tickId = 0;
    sigc::connection m_mapped;
    sigc::connection m_unmapped;
};
