#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Paint.h"
#include "Views/Kit/Squircle.h"

#include <cairomm/surface.h>

#include <optional>
#include <tuple>
#include <vector>

// A drawn surface around at most one child, back to front: its shadows, its stacked fills, the
// child (clipped to the shape when asked), its edge bands and its hairline. Colours that come
// from data are set here as members, never through per-widget CSS; every setter redraws. The
// window repaints whole at each step of its animations: the hairline is stroked once into a
// picture and composited only in the bands along the edges, where it lies.
class Surface : public ChildHost {
public:
    Surface();

    void setShape(Squircle shape);
    const Squircle& shape() const { return m_shape; }
    void setShadows(std::vector<Shadow> shadows);
    const std::vector<Shadow>& shadows() const { return m_shadows; }
    // Draws the shadows from a picture blurred once, kept until the size, the shape, the shadows
    // or the display's scale change, where the toolkit's processor renderer draws the window.
    // That renderer draws an upright shadow from a few small blurred pieces, cheaper than a
    // picture, but blurs a scaled or turned one whole, anew with every frame: a surface that its
    // owner draws scaled or turned asks for a picture.
    void setShadowsFromPicture(bool fromPicture);
    // How many times the shadows' picture has been made, for tests.
    int shadowPictures() const { return m_shadowPictures; }
    void setFills(std::vector<Paint> fills);
    const std::vector<Paint>& fills() const { return m_fills; }
    void setClipsChild(bool clips);
    void setBands(std::vector<Band> bands);
    void setHairline(std::optional<Hairline> hairline);
    const std::optional<Hairline>& hairline() const { return m_hairline; }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    void appendShadows(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const GskRoundedRect& outline);
    void appendHairline(const Glib::RefPtr<Gtk::Snapshot>& snapshot, const graphene_rect_t& bounds);

    Squircle m_shape;
    std::vector<Shadow> m_shadows;
    std::vector<Paint> m_fills;
    bool m_clipsChild = false;
    std::vector<Band> m_bands;
    std::optional<Hairline> m_hairline;
    bool m_shadowsFromPicture = false;
    Cairo::RefPtr<Cairo::ImageSurface> m_shadowPicture;
    graphene_rect_t m_shadowBounds{};
    // The width, height and scale the picture was made for.
    std::tuple<int, int, int> m_shadowKey{-1, -1, 0};
    int m_shadowPictures = 0;
    // The hairline, stroked once into a picture for the width, height and scale it was made for.
    Cairo::RefPtr<Cairo::ImageSurface> m_hairlinePicture;
    std::tuple<int, int, int> m_hairlineKey{-1, -1, 0};
};
