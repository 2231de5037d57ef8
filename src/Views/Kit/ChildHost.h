#pragma once

#include "Platform/GOwned.h"

#include <gsk/gsk.h>
#include <gtkmm/widget.h>

// The base of the kit's own containers, the widgets that place their children themselves (a bin,
// a stack). Every child leaves the host when the host is destroyed: a managed host is finalized
// before its destructor runs, and a child left in it would stay behind in a finalized parent. A
// managed child goes with it. A host of one child uses `setChild`; a host of several adopts
// and releases them.
class ChildHost : public Gtk::Widget {
public:
    ChildHost();
    ~ChildHost() override;
    ChildHost(const ChildHost&) = delete;
    ChildHost& operator=(const ChildHost&) = delete;

    // The one child, replacing (and letting go) every child before it; none empties the host.
    void setChild(Gtk::Widget* child);
    Gtk::Widget* child() const { return m_child; }

protected:
    using ChildDrawing = GOwned<GskRenderNode, gsk_render_node_unref>;
    // What the child draws, placed as this host places it, to keep or to draw in another way;
    // none where it draws nothing.
    ChildDrawing drawingOf(Gtk::Widget& child);
    // Takes the child in, or moves it, right after `after` (first when none).
    void adopt(Gtk::Widget& child, Gtk::Widget* after = nullptr);
    // Lets the child go; a managed child is destroyed.
    void release(Gtk::Widget& child);
    void releaseAll();

private:
    void destroyed();

    Gtk::Widget* m_child = nullptr;
    // Connected until the host is destroyed: a host deleted directly still holds its children.
    sigc::connection m_destroy;
};
