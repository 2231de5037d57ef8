#pragma once

#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/Motion.h"

#include <gtkmm/box.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TransitionBin;

// A box for a reconciler's rows that lets them enter and leave through transition bins (a fade):
// a row placed or removed during `withMotion` comes in or goes out along that motion, the
// leaving one drawn and untargetable until it is gone, and a row that changes place glides from
// where it was to where it goes; at any other time rows come, go and move at once (a page
// turned, a list first shown).
class TransitionRowBox : public Gtk::Box, public RowHost {
public:
    TransitionRowBox(Gtk::Orientation orientation, int spacing);

    // Runs the change, moving the rows it places or removes along the motion.
    void withMotion(Motion motion, const std::function<void()>& change);
    // The bin the row is shown in; none for a row not placed here.
    TransitionBin* binOf(const Gtk::Widget& row) const;

    void placeRow(Gtk::Widget& row, Gtk::Widget* after) override;
    void removeRow(Gtk::Widget& row) override;

private:
    // Where each row's bin lies along the box.
    std::vector<std::pair<Gtk::Widget*, double>> places() const;
    // Where each bin would lie with the children in their order now, at their sizes now.
    double placeOf(const Gtk::Widget& bin) const;

    std::optional<Motion> m_motion;
};
