#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Motion.h"

#include <functional>
#include <optional>

// Shows its child entering and leaving: a fade, a slide plus fade, or a scale plus fade, run by
// the kit's animator (a spring may carry it a little past shown, never past hidden). The
// movement is applied to the child's allocation, so its hit area moves with its drawing; the fade
// is the bin's own opacity, so what the picture layer draws above its picture fades with it.
// A collapsing bin takes only the shown part of its child's size, so what lies beside it moves
// up as it goes. The bin also carries its child from a place it was seen to where it lies now
// (a row that changed place). With the desktop's animations off every change jumps to its end.
// Only the child takes clicks: the bin's own area beside it lets them through to what lies
// below.
class TransitionBin : public ChildHost {
public:
    enum class Kind { fade, slideAndFade, scaleAndFade };

    TransitionBin(Kind kind, Motion motion);
    ~TransitionBin() override;

    void setMotion(Motion motion) { m_motion = motion; }
    // Where a slide starts and ends, as an offset from the shown place; unset, the bin's own
    // width towards the leading edge, or its own height upwards once it slides from the top.
    void setSlideOffset(double dx, double dy) { m_slideOffset = {dx, dy}; }
    void setSlidesFromTop(bool fromTop) { m_slidesFromTop = fromTop; }
    // The scale a scale transition starts and ends at.
    void setScaleFrom(double scale) { m_scaleFrom = scale; }
    // While not shown whole, takes only the shown part of the child's size along the orientation.
    void setCollapses(Gtk::Orientation orientation) { m_collapses = orientation; }

    // Runs from hidden to shown; during a leave, back from where it is.
    void enter();
    // Runs from where it is to hidden, taking no clicks meanwhile, then calls done on a later
    // turn, for the owner to remove it; hidden is reached the moment nothing of it shows. Nothing
    // is called if the bin goes first.
    void leave(std::function<void()> done);
    // Present while the flag holds: it enters when the flag is set; when it is cleared it leaves,
    // and once it has left it is hidden, neither drawn nor laid out.
    void present(bool shown);
    // Present or absent at once, with no transition.
    void presentAtOnce(bool shown);

    // Draws the child moved by the offset (added to what remains of an earlier move) and carries
    // it back to its place along the motion.
    void moveFrom(double dx, double dy, Motion motion);

    // 0 hidden, 1 shown; the value of the running transition.
    double progress() const { return m_progress.value(); }
    // Whether a transition or a move is running.
    bool moving() const { return m_progress.moving() || m_move.moving(); }
    bool isLeaving() const { return static_cast<bool>(m_done); }
    // Whether the child is drawn whole: shown, not fading and not leaving.
    bool showsWholly() const { return get_visible() && progress() >= 1 && !isLeaving(); }

    // Emitted after the progress, the leaving or the visibility changed.
    sigc::signal<void()> progressed;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;
    // It asks for the room its child asks for, an expanding child's included.
    void compute_expand_vfunc(bool& hexpand, bool& vexpand) override;
    // It draws nothing of its own: a press on its child's margin reaches what lies behind.
    bool contains_vfunc(double, double) const override { return false; }

private:
    void moved();
    void rested();
    void finishLeaving();

    // The size along the orientation, shrunk while collapsing.
    int collapsed(Gtk::Orientation orientation, int size) const;

    Kind m_kind;
    Motion m_motion;
    std::optional<Gtk::Orientation> m_collapses;
    std::optional<std::pair<double, double>> m_slideOffset;
    bool m_slidesFromTop = false;
    double m_scaleFrom = 0.01; // all but nothing, yet invertible for picking
    Animator m_progress{*this, 1};
    // A move runs its share of the offset from 1 (where it was seen) to 0.
    Animator m_move{*this, 0};
    double m_moveX = 0, m_moveY = 0;
    std::function<void()> m_done;
    sigc::connection m_visibility;
};
