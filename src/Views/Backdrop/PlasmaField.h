#pragma once

#include "Views/Kit/AnimationClock.h"

#include <gdkmm/texture.h>
#include <gtkmm/widget.h>

// The window's living backdrop: twelve blurred glows drifting on fixed paths, the phase running
// 2π every 14 seconds. The phase never starts again from 0: the orbs' frequencies are not whole
// numbers, so a restart would throw every orb back to its start; it grows for as long as the
// view has been shown, and each orb follows its path smoothly. The field is drawn small on the processor and
// scaled up as one texture: the glows are soft enough that nothing is lost, and the window composites a
// single node per frame with no blur of its own.
class PlasmaField : public Gtk::Widget {
public:
    static constexpr double period = 14;
    // How many times smaller than the field the image is drawn.
    static constexpr int downscale = 8;
    static constexpr double blurRadius = 60;

    PlasmaField();

    // Drawn into the field's own pixels, so the window blends one plain texture, with no layer for
    // the opacity.
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    // The phase of the frame being drawn.
    double phase() const { return phaseAt(m_clock.seconds()); }
    // The phase after the given seconds of animation.
    static double phaseAt(double seconds);
    // The field of the given size at a phase, blurred, drawn `downscale` times smaller.
    static Glib::RefPtr<Gdk::Texture> render(double phase, int width, int height, double opacity = 1);

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    AnimationClock m_clock;
    double m_opacity = 1;
};
