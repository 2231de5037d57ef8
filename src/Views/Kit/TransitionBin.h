#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Motion.h"

#include <functional>
#include <optional>
#include <utility>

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
    // The edge a slide comes in from and goes out to.
    enum class Edge { leading, trailing, top, bottom };

    TransitionBin(Kind kind, Motion motion);
    ~TransitionBin() override;

    void setMotion(Motion motion) { m_motion = motion; }
    // Where a slide starts and ends, as an offset from the shown place; unset, the bin's own
    // size towards its edge (the leading one unless set).
    void setSlideOffset(double dx, double dy) { m_slideOffset = {dx, dy}; }
    void setSlideEdge(Edge edge) { m_edge = edge; }
    // The scale a scale transition starts and ends at.
    void setScaleFrom(double scale) { m_scaleFrom = scale; }
    // While not shown whole, takes only the shown part of the child's size along the orientation:
    // the room grows in as the child enters and shrinks away as it leaves, so what lies beside
    // moves along the same motion, while the child keeps its own size, drawn from the bin's start.
    // With `overshoots`, the room also follows a spring past its end and back.
    void setCollapses(Gtk::Orientation orientation, bool overshoots = false) {
        m_collapses = orientation;
        m_collapseOvershoots = overshoots;
    }

    // Runs from hidden to shown; during a leave, back from where it is.
    void enter();
    // Runs from where it is to hidden, taking no clicks meanwhile, then calls done on a later
    // turn, for the owner to remove it; hidden is reached the moment nothing of it shows. Nothing
    // is called if the bin goes first.
    void leave(std::function<void()> done);
    // Present while the flag holds: it enters when the flag is set; when it is cleared it leaves,
    // and once it has left it is hidden, neither drawn nor laid out.
    void setShown(bool shown);
    // Present or absent at once, with no transition.
    void setShownAtOnce(bool shown);

    // Draws the child moved by the offset (added to what remains of an earlier move) and carries
    // it back to its place along the motion.
    void moveFrom(double dx, double dy, Motion motion);

    // 0 hidden, 1 shown; the value of the running transition.
    double progress() const { return m_progress.value(); }
    // Whether a transition or a move is running.
    bool moving() const { return m_progress.moving() || m_move.moving(); }
    // Whether a change now would run its transition rather than jump to its end.
    bool canMove() const { return !m_motion.jumps() && m_progress.canAnimate(); }
    bool isLeaving() const { return static_cast<bool>(m_done); }
    // Whether the child is drawn whole: shown, not fading and not leaving.
    bool showsWholly() const { return get_visible() && progress() >= 1 && !isLeaving(); }
    // Whether it is shown or entering: visible and not leaving.
    bool shown() const { return get_visible() && !isLeaving(); }
    // The run of the progress, for tests that sample a transition on its way.
    const Animator& animator() const { return m_progress; }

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
    // Where a slide starts from the bin's edge, for its size.
    std::pair<double, double> edgeOffset(int width, int height) const;
    void finishLeaving();

    // The size along the orientation, shrunk while collapsing.
    int collapsed(Gtk::Orientation orientation, int size) const;

    Kind m_kind;
    Motion m_motion;
    std::optional<Gtk::Orientation> m_collapses;
    std::optional<std::pair<double, double>> m_slideOffset;
    Edge m_edge = Edge::leading;
    bool m_collapseOvershoots = false;
    double m_scaleFrom = 0.01; // all but nothing, yet invertible for picking
    Animator m_progress{*this, 1};
    // A move runs its share of the offset from 1 (where it was seen) to 0.
    Animator m_move{*this, 0};
    double m_moveX = 0, m_moveY = 0;
    std::function<void()> m_done;
    sigc::connection m_visibility;
};
