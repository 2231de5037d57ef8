#pragma once

#include <gdkmm/frameclock.h>
#include <gtkmm/widget.h>
#include <sigc++/sigc++.h>

// A widget's one frame-clock callback, held for it: it ends when the step says so, when it is
// stopped or replaced, when the widget is destroyed (a managed widget is finalized before its
// destructor runs) and when the holder goes, so no widget keeps a tick id of its own.
class TickCallback : public sigc::trackable {
public:
    using Step = sigc::slot<bool(const Glib::RefPtr<Gdk::FrameClock>&)>;

    explicit TickCallback(Gtk::Widget& widget);
    ~TickCallback();
    TickCallback(const TickCallback&) = delete;
    TickCallback& operator=(const TickCallback&) = delete;

    // Calls the step on every frame until it returns false; replaces a running step. Nothing
    // starts once the widget has been destroyed.
    void start(Step step);
    void stop();
    bool running() const { return m_id != 0; }

private:
    bool tick(const Glib::RefPtr<Gdk::FrameClock>& clock);
    void widgetDestroyed();

    Gtk::Widget& m_widget;
    Step m_step;
    guint m_id = 0;
    sigc::connection m_destroy;
};
