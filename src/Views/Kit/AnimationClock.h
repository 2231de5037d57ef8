#pragma once

#include "Views/Kit/WindowInUse.h"

#include <gtkmm/widget.h>

#include <functional>
#include <memory>

// The clock of a view's endless animations: seconds the view has been shown in a window in use,
// read from the display's frame clock. It stops while the view is not mapped or its window is not
// in use (not active, minimised or hidden), and goes on from where it stopped: a window left
// alone costs nothing, and its motion does not leap when it is used again. Every clock asks for a
// redraw at the same few steps a second, and all the clocks of the process step on one timer, in
// one turn of the main loop, so a window draws all of them in one frame: the motions they drive
// are slow and soft, and each frame repaints the whole window, which under software rendering is
// most of what an idle window costs. With the desktop's animations off the clock stays at 0.
class AnimationClock {
public:
    static constexpr double framesPerSecond = 4;

    // Each step asks the view for a redraw, or calls `redraw` in its place where given.
    explicit AnimationClock(Gtk::Widget& widget, std::function<void()> redraw = {});
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // The time of the frame being drawn, a whole number of frame steps.
    double seconds() const { return m_seconds; }
    // Whether the clock is running now.
    bool running() const;

    // The phase of a linear run of the given length repeating forever, from 0 towards 1.
    double loop(double period) const;
    // The phase of an ease-in-out run that repeats forever, reversing each time: 0, up to 1,
    // back to 0.
    double pingPong(double period) const;

private:
    void follow();
    void update();
    void onStep();

    Gtk::Widget& m_widget;
    std::function<void()> m_redraw;
    double m_seconds = 0;
    // The last step counted; -1 until the first step after a start, which counts from there.
    gint64 m_lastStep = -1;
    std::unique_ptr<WindowInUse> m_windowInUse;
    sigc::connection m_mapped;
    sigc::connection m_unmapped;
};
