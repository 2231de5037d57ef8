#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/TransitionBin.h"

#include <functional>
#include <utility>
#include <vector>

// A box of children in a line, each in a transition bin, for a reconciler's rows and for
// children of the owner's own (sections, messages). A child placed, removed, shown or hidden
// inside a motion (`withMotion`, Kit/MotionScope.h) comes in or goes out along it: it fades (or
// slides, or scales) while the room it takes opens or closes with it, so the children after it
// glide to their new places; a leaving one is drawn and untargetable until it is gone. A change
// made through the box's own `withMotion` also carries the children it puts in other places (a
// row dropped elsewhere) from where they lay. At any other time (a page turned, a list first
// shown) children come, go and move at once. Children lie at their natural size along the line,
// from its start, those that expand sharing what is left over; across it they fill the box.
class TransitionRowBox : public ChildHost, public RowHost {
public:
    TransitionRowBox(Gtk::Orientation orientation, int spacing);

    // Runs the change inside the motion (Kit/MotionScope.h), and the children it moves to other
    // places glide there along it.
    void withMotion(Motion motion, const std::function<void()>& change);
    int spacing() const { return m_spacing; }

    // The bin the child is shown in; none for a child not placed here.
    TransitionBin* binOf(const Gtk::Widget& child) const;

    // A child of the owner's own, after all the others, shown at once; `setShown` shows or hides
    // it from then on.
    TransitionBin& append(Gtk::Widget& child, TransitionBin::Kind kind = TransitionBin::Kind::fade);
    void setShown(Gtk::Widget& child, bool shown);
    // Whether the child shows and is not on its way out.
    bool shows(const Gtk::Widget& child) const;

    void placeRow(Gtk::Widget& row, Gtk::Widget* after) override;
    void removeRow(Gtk::Widget& row) override;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    void compute_expand_vfunc(bool& hexpand, bool& vexpand) override;

private:
    TransitionBin& makeBin(Gtk::Widget& child, TransitionBin::Kind kind, Gtk::Widget* after);

    // Where each shown child lies along the box, as the box lays them out at their sizes now.
    std::vector<std::pair<const Gtk::Widget*, double>> places() const;

    Gtk::Orientation m_orientation;
    int m_spacing;
};
