#pragma once

#include "Platform/GOwned.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/LiftedView.h"
#include "Views/Kit/TickCallback.h"

#include <cairomm/surface.h>
#include <gdkmm/rectangle.h>
#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>
#include <sigc++/signal.h>

#include <optional>
#include <vector>

// A bin that draws its child from one picture where the toolkit's processor renderer draws the
// window. That renderer draws every node over the window's changed area at every frame, and the
// backdrop beneath changes the whole window at each step of its animation: a layer of many nodes
// that rarely changes (shadows, clips, icons, the shown page) costs far more drawn node by node
// than painted as one picture. The picture is made again only when the child's drawing changed,
// which the toolkit tells by handing over other nodes: a child not redrawn hands over the very
// nodes it drew last. A child whose drawing keeps changing (a page's animation, a spinner, a
// spring) is drawn as it is until it rests: a picture made at every frame costs more than the
// frame. The lifted views inside (`LiftedView`) are drawn above the picture, each where it lies.
// Other renderers draw the child as it is.
class PictureLayer : public ChildHost, public LiftingLayer {
public:
    // A drawing that changes again within this time of its last change is moving; it takes a
    // picture once it has stayed the same this long. In microseconds of the frame time.
    static constexpr gint64 restTime = 500'000;

    PictureLayer();
    ~PictureLayer() override;

    // Whether the lifted views inside are drawn by the layer, above its picture.
    bool lifts() const override;

    // How many times the picture has been made, for tests.
    int pictures() const { return m_pictures; }

    // Whether the last picture is opaque all over the area (in the layer's points): what lies
    // beneath does not show there. False with no picture.
    bool opaqueWithin(const Gdk::Rectangle& area);
    // Emitted a turn after a new picture answers otherwise for the area last asked about.
    sigc::signal<void()> coverChanged;

protected:
    // It draws nothing of its own: a press between its child's views reaches what lies beneath.
    bool contains_vfunc(double, double) const override { return false; }
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    void lift(LiftedView& view) override;
    void drop(LiftedView& view) override;
    void redrawLifted() override { queue_draw(); }
    void drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot);

    using Node = GOwned<GskRenderNode, gsk_render_node_unref>;

    bool opaque(const Gdk::Rectangle& area) const;
    void forget();
    // Whether the child, drawing `drawn` now, is moving: drawn as it is, not from a picture.
    bool moving(GskRenderNode* drawn);
    // Asks for a drawing once the child has rested, so that it gets its picture.
    void awaitRest();

    // The child's nodes the picture was made from, the picture's own node and the scale it was
    // made at.
    Node m_drawn;
    Node m_picture;
    // The picture's pixels, and where its first lies in the layer's points.
    Cairo::RefPtr<Cairo::ImageSurface> m_image;
    int m_left = 0, m_top = 0;
    int m_scale = 0;
    int m_pictures = 0;
    // The child's nodes last drawn as they are (none while drawn from the picture), the frame
    // time its drawing last changed (none before its first drawing) and the wait for its rest.
    Node m_drawnAsIs;
    std::optional<gint64> m_changedAt;
    TickCallback m_restWatch{*this};
    // The area last asked about and the answer for the picture it was asked of.
    Gdk::Rectangle m_askedArea{0, 0, 0, 0};
    bool m_askedOpaque = false;
    int m_askedPictures = -1;
    // The lifted views inside that are shown.
    std::vector<LiftedView*> m_lifted;
};
