#pragma once

#include "Platform/GOwned.h"
#include "Views/Kit/ChildHost.h"

#include <gsk/gsk.h>

// Holds one child that may be laid out wider than the bin: the bin asks for no least width of its
// own and gives its child the width it is given, or the child's least width where that is more;
// the owner clips what lies beyond. A view whose width runs from one size to another lays out its
// content at every width between, even where the content cannot be that narrow. It keeps what it
// drew last, for its owner to fade out when the content changes its look.
class LooseWidthBin : public ChildHost {
public:
    using Drawing = GOwned<GskRenderNode, gsk_render_node_unref>;
    // What the bin drew last, in its own points; none before it first drew.
    Drawing lastDrawing() const { return Drawing(m_drawn ? gsk_render_node_ref(m_drawn.get()) : nullptr); }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    int childWidth(int width) const;

    Drawing m_drawn;
};
