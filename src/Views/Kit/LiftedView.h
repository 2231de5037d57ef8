#pragma once

#include <gtkmm/snapshot.h>
#include <gtkmm/widget.h>

class LiftedView;
class PictureLayer;

// What a layer that draws the lifted views inside it offers them (PictureLayer): a view lifts
// itself into the nearest one above it while it is shown.
class LiftingLayer {
public:
    // Whether it draws its lifted views itself, above its picture.
    virtual bool lifts() const = 0;
    virtual void lift(LiftedView& view) = 0;
    virtual void drop(LiftedView& view) = 0;
    // Asks for its drawing anew.
    virtual void redrawLifted() = 0;

protected:
    ~LiftingLayer() = default;
};

// A small view whose drawing changes on its own (a pulse), drawn by the picture layer it lies in
// above the layer's picture rather than in it: in the picture it would make the picture again at
// each change, and ask every view around it to draw anew. The layer draws it where it lies, under
// the clips and opacities of the views around it. Outside a layer, or where the layer draws its
// child as it is, it draws itself.
class LiftedView : public Gtk::Widget {
public:
    LiftedView();
    ~LiftedView() override;
    LiftedView(const LiftedView&) = delete;
    LiftedView& operator=(const LiftedView&) = delete;

    // Its drawing, in its own points.
    virtual void drawLifted(const Glib::RefPtr<Gtk::Snapshot>& snapshot) = 0;

protected:
    // Asks for its drawing anew: of the layer that draws it, or of itself.
    void redraw();
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    friend class PictureLayer;
    void join();
    void leave();

    LiftingLayer* m_layer = nullptr;
};
