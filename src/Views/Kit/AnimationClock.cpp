#include "Views/Kit/AnimationClock.h"

#include "Views/Kit/Animations.h"
#include "Views/Kit/Motion.h"

#include <gdkmm/frameclock.h>
#include <glibmm/main.h>

#include <cmath>

AnimationClock::AnimationClock(Gtk::Widget& widget) : m_widget(widget) {
    // A timer at the step rate, not a tick callback: a tick callback keeps the frame clock
    // cycling at the display's rate whether or not anything is drawn.
    auto start = [this] {
        if (!m_timer.connected() && animationsEnabled(m_widget))
            m_timer = Glib::signal_timeout().connect(sigc::mem_fun(*this, &AnimationClock::onStep),
                                                     static_cast<unsigned>(1000 / framesPerSecond));
    };
    m_mapped = widget.signal_map().connect(start);
    m_unmapped = widget.signal_unmap().connect([this] { m_timer.disconnect(); });
    if (widget.get_mapped())
        start();
}

AnimationClock::~AnimationClock() {
    m_mapped.disconnect();
    m_unmapped.disconnect();
    m_timer.disconnect();
}

bool AnimationClock::onStep() {
    auto clock = m_widget.get_frame_clock();
    if (!clock)
        return G_SOURCE_CONTINUE;
    // Steps are counted on the frame clock's own time line, so every clock of the window that
    // runs at the same rate asks for the same frames and they are drawn together.
    auto step =
        static_cast<gint64>(std::floor(static_cast<double>(clock->get_frame_time()) / 1e6 * framesPerSecond));
    if (m_start < 0)
        m_start = step;
    if (step != m_lastStep) {
        m_lastStep = step;
        m_seconds = static_cast<double>(step - m_start) / framesPerSecond;
        m_widget.queue_draw();
    }
    return G_SOURCE_CONTINUE;
}

double AnimationClock::loop(double period) const {
    return std::fmod(m_seconds, period) / period;
}

double AnimationClock::pingPong(double period) const {
    double cycle = std::fmod(m_seconds, 2 * period) / period;
    double progress = cycle <= 1 ? cycle : 2 - cycle;
    return Curve::easeInOut().at(progress);
}
