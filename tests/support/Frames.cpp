#include "support/Frames.h"

#include "support/MainLoop.h"

#include <gtkmm/widget.h>

#include <memory>

bool drawFrames(Gtk::Widget& widget, int count) {
    // The count outlives a callback that is still queued when the wait gives up.
    auto drawn = std::make_shared<int>(0);
    widget.add_tick_callback(
        [drawn, count](const Glib::RefPtr<Gdk::FrameClock>&) { return ++*drawn < count; });
    return runUntil([&] { return *drawn >= count; });
}
