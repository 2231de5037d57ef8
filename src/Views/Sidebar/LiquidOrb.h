#pragma once

#include "Views/Kit/AnimationClock.h"
#include "Views/Kit/LiftedView.h"

#include <gdkmm/rgba.h>
#include <graphene.h>
#include <gtkmm/widget.h>

#include <functional>

// A small pulsing dot in an accent colour: a blurred halo swelling and fading around a solid
// core, every 1.6 seconds each way. It marks the selected space's row and the sidebar's status.
// Lifted above its layer's picture: the pulse redraws the orb alone.
class LiquidOrb : public LiftedView {
public:
    static constexpr double period = 1.6;
    static constexpr int size = 10;

    explicit LiquidOrb(const Gdk::RGBA& color);

    void setColor(const Gdk::RGBA& color);
    const Gdk::RGBA& color() const { return m_color; }
    // Where the orb is drawn from its place, asked at every drawing: a selection mark gliding in
    // from another row. Its owner calls shiftMoved() when the answer changes.
    using Shift = std::function<graphene_point_t()>;
    void setShift(Shift shift) { m_shift = std::move(shift); }
    void shiftMoved() { redraw(); }
    // 0 at rest, 1 swollen: the eased phase of the frame being drawn.
    double pulse() const { return m_clock.pingPong(period); }

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    Gdk::RGBA m_color;
    Shift m_shift;
    AnimationClock m_clock;
};
