/*
 * Draws the mark with Cairo in a fixed square and turns its arc from the frame clock. A state
 * change stores the new values, starts or stops the tick callback, and asks for a redraw. Each
 * tick only sets the turn, a fraction from 0 to 1, which the snapshot reads as the arc's starting
 * angle.
 */
#include "Views/Kit/LoadIndicator.h"

#include "Views/Kit/Animations.h"
#include "Views/Kit/Color.h"

#include <gdkmm/frameclock.h>
#include <gtkmm/snapshot.h>

#include <cmath>

namespace {
// One full turn of the arc takes this long.
constexpr double turnSeconds = 0.75;

// Centred at 6, half of the 12 point square. A stroke of diameter 10 and width 1.2 reaches a
// radius of 5.6, so it stays inside. The portion is a share of a full turn: 0.3 sweeps 108
// degrees.
void circle(const Cairo::RefPtr<Cairo::Context>& context, double diameter, const Gdk::RGBA& color, bool fill,
            double start = 0, double portion = 1) {
    double centre = LoadIndicator::indicatorSize / 2.0;
    context->begin_new_path();
    context->arc(centre, centre, diameter / 2, start, start + portion * 2 * M_PI);
    context->set_source_rgba(color.get_red(), color.get_green(), color.get_blue(), color.get_alpha());
    if (fill) {
        context->fill();
    } else {
        context->set_line_width(1.2);
        context->set_line_cap(Cairo::Context::LineCap::BUTT);
        context->set_line_join(Cairo::Context::LineJoin::MITER);
        context->stroke();
    }
}
} // namespace

LoadIndicator::LoadIndicator() {
    set_can_target(false);
    set_valign(Gtk::Align::CENTER);
}

void LoadIndicator::setState(bool loading, bool active, const Gdk::RGBA& color) {
    // An unchanged state returns here, so repeated calls cost no redraw.
    if (loading == m_loading && active == m_active && color == m_color)
        return;
    m_loading = loading;
    m_active = active;
    m_color = color;
    updateSpinning();
    queue_draw();
}

void LoadIndicator::updateSpinning() {
    bool animate = m_loading && animationsEnabled(*this);
    // Compares with the running state, so a change of colour during loading does not restart the
    // callback.
    if (animate && !m_spin.running()) {
        m_spin.start(sigc::mem_fun(*this, &LoadIndicator::tick));
    } else if (!animate && m_spin.running()) {
        m_spin.stop();
        // Back to zero, so that an arc shown without animation starts at the top.
        m_turn = 0;
    }
}

bool LoadIndicator::tick(const Glib::RefPtr<Gdk::FrameClock>& clock) {
    double seconds = static_cast<double>(clock->get_frame_time()) / 1e6;
    // The phase comes from the clock's time, not from counted ticks, so a late frame does not slow
    // the arc. At 10 seconds the remainder is 0.25, a third of a turn.
    m_turn = std::fmod(seconds, turnSeconds) / turnSeconds;
    queue_draw();
    return true;
}

void LoadIndicator::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                                  int& naturalBaseline) const {
    minimum = natural = indicatorSize;
    minimumBaseline = naturalBaseline = -1;
}

void LoadIndicator::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, indicatorSize, indicatorSize);
    auto context = snapshot->append_cairo(&bounds);
    if (m_loading) {
        circle(context, 10, Gdk::RGBA(1, 1, 1, 0.06), false);
        // The outline starts at the top and runs clockwise, as the arc of a trimmed circle does.
        circle(context, 10, m_color, false, -M_PI / 2 + m_turn * 2 * M_PI, 0.3);
    } else if (m_active) {
        circle(context, 11, atOpacity(m_color, 0.2), true);
        circle(context, 6, atOpacity(m_color, 0.8), true);
    } else {
        circle(context, 5, atOpacity(m_color, 0.3), true);
    }
}
