#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Motion.h"

#include <functional>
#include <optional>

// Shows its child entering and leaving: a fade, a slide plus fade, or a scale plus fade, run by
// the kit's animator (a spring may carry it a little past shown, never past hidden). The
// movement is applied to the child's allocation, so its hit area moves with its drawing. With
// the desktop's animations off every change jumps to its end. Only the child takes clicks: the
// bin's own area beside it lets them through to what lies below.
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

    // Runs from hidden to shown; during a leave, back from where it is.
    void enter();
    // Runs from where it is to hidden, taking no clicks meanwhile, then calls done on a later
    // turn, for the owner to remove it; hidden is reached the moment nothing of it shows. Nothing
    // is called if the bin goes first.
    void leave(std::function<void()> done);

    // 0 hidden, 1 shown; the value of the running transition.
    double progress() const { return m_progress.value(); }
    // Whether a transition is running.
    bool moving() const { return m_progress.moving(); }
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

    Kind m_kind;
    Motion m_motion;
    std::optional<std::pair<double, double>> m_slideOffset;
    bool m_slidesFromTop = false;
    double m_scaleFrom = 0.01; // all but nothing, yet invertible for picking
    Animator m_progress{*this, 1};
    std::function<void()> m_done;
    sigc::connection m_visibility;
};
