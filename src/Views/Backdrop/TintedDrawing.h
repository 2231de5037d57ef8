#pragma once

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gdkmm/rgba.h>
#include <gdkmm/texture.h>
#include <gtkmm/widget.h>

#include <tuple>
#include <utility>
#include <vector>

// The parts of the main window drawn in the selected space's accent colour, each filling the
// whole window and taking no clicks (but the backdrop, which lies at the back anyway).
class TintedDrawing : public Gtk::Widget {
public:
    enum class Kind {
        // Black, lit by a glow from the top-leading and one from the bottom-trailing corner.
        backdrop,
        // The faint static gradient that replaces the plasma in light mode.
        lightGradient,
        // The 1-point edge around the window.
        rim,
    };

    explicit TintedDrawing(Kind kind);

    void setTint(const Gdk::RGBA& tint);
    const Gdk::RGBA& tint() const { return m_tint; }
    // While an opaque picture over it holds the backdrop (the plasma paints it beneath its glows),
    // the backdrop draws nothing of its own: the window then blends one window-sized picture a
    // frame where it would blend two.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }

    // Black lit by the two glows in the tint, over a field of the given size in points.
    static void paintBackdrop(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                              const Gdk::RGBA& tint);

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    // Black lit by the two glows, drawn small: they are soft enough to scale up.
    Glib::RefPtr<Gdk::Texture> renderBackdrop(int width, int height) const;

    Kind m_kind;
    Gdk::RGBA m_tint;
    Glib::RefPtr<Gdk::Texture> m_backdrop;
    std::pair<int, int> m_backdropSize;
    bool m_covered = false;
    // The rim's edge strips, each stroked once into a picture, for the width, height and scale.
    std::vector<std::pair<graphene_rect_t, Cairo::RefPtr<Cairo::ImageSurface>>> m_rimStrips;
    std::tuple<int, int, int> m_rimKey{-1, -1, 0};
};
