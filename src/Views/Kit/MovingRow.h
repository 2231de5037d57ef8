#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/Motion.h"

#include <map>
#include <optional>

// A row of children side by side at their natural widths and the row's height, in order (a
// horizontal box without spacing), for a reconciler's rows: they come first, the row's own
// children follow. When told that a change of places is coming with a motion, every child that
// stays glides from where it was drawn to the place the next layout gives it, along the motion,
// on the kit's animator; at any other time children take their places at once. At rest nothing
// ticks.
class MovingRow : public ChildHost, public RowHost {
public:
    MovingRow();

    // The next change of the children's places, made before the next layout, moves them along
    // the motion from where they are drawn now.
    void moveNextChange(Motion motion);
    // Puts a child of the row's own at its end.
    void append(Gtk::Widget& child);

    void placeRow(Gtk::Widget& row, Gtk::Widget* after) override;
    void removeRow(Gtk::Widget& row) override;

    // How far from its place the child is drawn now, sideways.
    double offsetOf(const Gtk::Widget& child) const;
    // The run of the glide (from 0 set off to 1 arrived), for tests that sample it on its way.
    const Animator& animator() const { return m_progress; }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;

private:
    void stepped();
    // Where each child is drawn now, by its place and its offset.
    std::map<const Gtk::Widget*, double> drawnPlaces() const;

    // Each child's place at the last layout.
    std::map<const Gtk::Widget*, int> m_places;
    // How far from its place each gliding child set off.
    std::map<const Gtk::Widget*, double> m_startOffsets;
    // Where the children were drawn when the coming change was announced, and its motion.
    std::map<const Gtk::Widget*, double> m_before;
    std::optional<Motion> m_coming;
    bool m_allocating = false;
    Animator m_progress{*this, 1};
};
