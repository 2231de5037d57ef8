#pragma once

#include "Views/Kit/AnimationClock.h"

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gdkmm/rectangle.h>
#include <gdkmm/rgba.h>
#include <gdkmm/texture.h>
#include <gtkmm/widget.h>

#include <functional>
#include <optional>
#include <utility>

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

    // What lies beneath the glows, painted in the field's points into the same small picture: the
    // field is then one opaque picture, and the window scales up and blends one picture a frame
    // where it would blend two.
    using Ground = std::function<void(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height)>;

    PlasmaField();

    // Drawn into the field's own pixels, so the window blends one plain texture, with no layer for
    // the opacity.
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    // Paints the ground beneath the glows from now on; without one the field is clear around them.
    void setGround(Ground ground);
    // Tints every glow with the colour (each channel multiplied by the colour's); none gives the
    // glows their own colours.
    void setTint(std::optional<Gdk::RGBA> tint);
    const std::optional<Gdk::RGBA>& tint() const { return m_tint; }

    // An area of the field (in its own points) that what lies over it covers whole, so none of
    // it shows; empty for none. The window redraws everything over a part of the field that
    // changed, and the whole field changes at every step: the covered area keeps the picture it
    // had when it was covered, so the steps leave it, and what covers it, undrawn.
    void setCoveredArea(const Gdk::Rectangle& area);
    const Gdk::Rectangle& coveredArea() const { return m_coveredArea; }

    // The phase of the frame being drawn.
    double phase() const { return phaseAt(m_clock.seconds()); }
    // The phase after the given seconds of animation.
    static double phaseAt(double seconds);
    // The field of the given size at a phase, blurred, drawn `downscale` times smaller, over the
    // ground when there is one.
    static Glib::RefPtr<Gdk::Texture> render(double phase, int width, int height, double opacity = 1,
                                             const Ground& ground = {});

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    AnimationClock m_clock;
    double m_opacity = 1;
    std::optional<Gdk::RGBA> m_tint;
    Ground m_ground;
    // The ground, painted small, kept from frame to frame for the size it was painted at.
    Cairo::RefPtr<Cairo::ImageSurface> m_groundPicture;
    std::pair<int, int> m_groundSize;
    Gdk::Rectangle m_coveredArea{0, 0, 0, 0};
    // The picture kept in the covered area, for that area in the field of that size.
    Glib::RefPtr<Gdk::Texture> m_coveredPicture;
    Gdk::Rectangle m_coveredPictureArea{0, 0, 0, 0};
    std::pair<int, int> m_coveredPictureSize;
};
