#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Paint.h"

// Fills its child's shape with a gradient: the child (a text, a symbol) is drawn only as a mask,
// how opaque it is at each point, and the gradient over the fill's own area gives the colour.
// The toolkit of this version has no mask node, so the two meet on the processor, once for each
// time the child draws anew.
class GradientFill : public ChildHost {
public:
    explicit GradientFill(Gradient gradient);

    void setGradient(Gradient gradient);
    const Gradient& gradient() const { return m_gradient; }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    Gradient m_gradient;
};
