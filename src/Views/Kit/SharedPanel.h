#pragma once

#include "Platform/GOwned.h"
#include "Views/Kit/ChildHost.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <sigc++/sigc++.h>

#include <memory>

// One panel of a window that several places can show, in one place at a time: the window's one
// downloads panel, which each canvas has a place for and the shown canvas holds. The owner sets
// the content and takes it down; each place is a `Slot`, which takes the content when it claims
// it. Slots must go before the shared panel does.
class SharedPanel {
public:
    class Slot;

    SharedPanel() = default;
    ~SharedPanel();
    SharedPanel(const SharedPanel&) = delete;
    SharedPanel& operator=(const SharedPanel&) = delete;

    // The panel to share, owned here; none takes it down (it leaves its slot at once). A new
    // content is held by no slot until one claims it.
    void setContent(std::unique_ptr<Gtk::Widget> content);
    Gtk::Widget* content() const { return m_content.get(); }
    Slot* holder() const { return m_holder; }

    // Emitted after the content was set or taken down.
    sigc::signal<void()> changed;

private:
    void mountIn(Slot* slot);

    std::unique_ptr<Gtk::Widget> m_content;
    Slot* m_holder = nullptr;
};

// A place for the shared panel, laid out as its one child with its own alignment and margins.
// When the content is taken down while this place holds it, the place keeps drawing it as it was
// last drawn, at its size (a picture, which takes no input), so the view around can let it leave
// with a motion; the next content it holds, or `forgetDrawing`, ends that.
class SharedPanel::Slot : public ChildHost {
public:
    explicit Slot(SharedPanel& panel);
    ~Slot() override;

    // Takes the content from wherever it is shown; nothing without content.
    void claim();
    // Takes it only while no slot holds it.
    void claimIfFree();
    bool holds() const { return m_panel.m_holder == this; }
    // Whether it draws the last drawing of a content taken down.
    bool drawsLastDrawing() const { return static_cast<bool>(m_lastDrawing); }
    void forgetDrawing();

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    friend class SharedPanel;
    void forget();
    void show(Gtk::Widget* content);
    // The content as it was last drawn, taken before it goes.
    void keepDrawing();

    using Node = GOwned<GskRenderNode, gsk_render_node_unref>;

    SharedPanel& m_panel;
    Node m_lastDrawing;
    int m_lastWidth = 0, m_lastHeight = 0;
};
