#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Motion.h"

#include <functional>
#include <optional>
#include <utility>

// Shows its child entering and leaving: a fade, a slide plus fade, or a scale plus fade, run by
// the kit's animator (a spring may carry it a little past shown, never past hidden). The
// movement is applied to the child's allocation, so its hit area moves with its drawing. With
// the desktop's animations off every change jumps to its end. Only the child takes clicks: the
// bin's own area beside it lets them through to what lies below.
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
    // The room the bin takes in a column follows the progress: it grows in as its child enters
    // and shrinks away as it leaves, so what lies beside moves along the same motion. The child
    // keeps its own height, drawn from the bin's top.
    void setHeightFollowsProgress(bool follows) { m_heightFollows = follows; }
    // The scale a scale transition starts and ends at.
    void setScaleFrom(double scale) { m_scaleFrom = scale; }

    // Runs from hidden to shown; during a leave, back from where it is.
    void enter();
    // Present only while shown: it enters when it becomes shown, and once it has left it is
    // not drawn (nor, in a row, laid out) at all.
    void setShown(bool shown);
    // Runs from where it is to hidden, taking no clicks meanwhile, then calls done on a later
    // turn, for the owner to remove it; hidden is reached the moment nothing of it shows. Nothing
    // is called if the bin goes first.
    void leave(std::function<void()> done);

    // 0 hidden, 1 shown; the value of the running transition.
    double progress() const { return m_progress.value(); }
    // Whether a transition is running.
    bool moving() const { return m_progress.moving(); }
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
    // It draws nothing of its own: a press on its child's margin reaches what lies behind.
    bool contains_vfunc(double, double) const override { return false; }

private:
    void moved();
    void rested();
    // Where a slide starts from the bin's edge, for its size.
    std::pair<double, double> edgeOffset(int width, int height) const;
    void finishLeaving();

    Kind m_kind;
    Motion m_motion;
    std::optional<std::pair<double, double>> m_slideOffset;
    Edge m_edge = Edge::leading;
    bool m_heightFollows = false;
    double m_scaleFrom = 0.01; // all but nothing, yet invertible for picking
    Animator m_progress{*this, 1};
    std::function<void()> m_done;
    sigc::connection m_visibility;
};
