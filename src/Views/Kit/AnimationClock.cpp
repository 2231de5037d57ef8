#include "Views/Kit/AnimationClock.h"

#include "Views/Kit/Animations.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/RootWindow.h"

#include <gdkmm/frameclock.h>
#include <glibmm/main.h>

#include <algorithm>
#include <cmath>
#include <utility>

AnimationClock::AnimationClock(Gtk::Widget& widget, std::function<void()> redraw)
    : m_widget(widget), m_redraw(std::move(redraw)) {
    m_mapped = widget.signal_map().connect(sigc::mem_fun(*this, &AnimationClock::follow));
    m_unmapped = widget.signal_unmap().connect([this] {
        m_windowInUse.reset();
        update();
    });
    if (widget.get_mapped())
        follow();
}

AnimationClock::~AnimationClock() {
    m_mapped.disconnect();
    m_unmapped.disconnect();
    m_timer.disconnect();
}

void AnimationClock::follow() {
    if (Gtk::Window* window = windowOf(m_widget))
        m_windowInUse = std::make_unique<WindowInUse>(*window, [this] { update(); });
    update();
}

void AnimationClock::update() {
    bool run =
        m_widget.get_mapped() && m_windowInUse && m_windowInUse->inUse() && animationsEnabled(m_widget);
    if (run == m_timer.connected())
        return;
    if (!run) {
        m_timer.disconnect();
        return;
    }
    // A timer at the step rate, not a tick callback: a tick callback keeps the frame clock
    // cycling at the display's rate whether or not anything is drawn.
    m_lastStep = -1;
    m_timer = Glib::signal_timeout().connect(sigc::mem_fun(*this, &AnimationClock::onStep),
                                             static_cast<unsigned>(1000 / framesPerSecond));
}

bool AnimationClock::onStep() {
    auto clock = m_widget.get_frame_clock();
    if (!clock)
        return G_SOURCE_CONTINUE;
    // Steps are counted on the frame clock's own time line, so every clock of the window that
    // runs at the same rate asks for the same frames and they are drawn together.
    auto step =
        static_cast<gint64>(std::floor(static_cast<double>(clock->get_frame_time()) / 1e6 * framesPerSecond));
    // The first step after a start goes on from the time the clock stopped at.
    if (m_lastStep >= 0 && step > m_lastStep) {
        m_seconds += static_cast<double>(step - m_lastStep) / framesPerSecond;
        if (m_redraw)
            m_redraw();
        else
            m_widget.queue_draw();
    }
    m_lastStep = std::max(m_lastStep, step);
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
