#pragma once

#include <gtkmm/snapshot.h>
#include <gtkmm/widget.h>

class PictureLayer;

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

    PictureLayer* m_layer = nullptr;
};
