#pragma once

#include "Views/Kit/AnimationClock.h"

#include <gdkmm/rgba.h>
#include <gdkmm/texture.h>
#include <gtkmm/widget.h>

#include <array>

// The about sheet's backdrop: a dark three-colour gradient whose direction swings between the
// two diagonals while two soft glows glide between two places, 10 seconds each way. Each glow is
// blurred once into a small texture and only moved per frame.
class AboutBackdrop : public Gtk::Widget {
public:
    static constexpr double swingSeconds = 10;

    AboutBackdrop();

    // How far the swing is in the frame being drawn: 0 at the start places, 1 at the far ones.
    double swing() const;

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    struct Glow {
        Gdk::RGBA color;
        double diameter;
        double blurRadius;
        // Offsets of its centre from the glows' common centre, at the start and far places.
        double fromX, fromY, toX, toY;
        Glib::RefPtr<Gdk::Texture> texture;
    };
    static Glib::RefPtr<Gdk::Texture> render(const Glow& glow);

    AnimationClock m_clock;
    std::array<Glow, 2> m_glows;
};
