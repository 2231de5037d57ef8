/*
 * Works out whether a window is mapped, active and not minimised, and calls the owner back on the
 * signals that can change the answer. The static queries read the window's state afresh on each
 * call, so no instance is needed for them. An instance holds its connections and drops them in its
 * destructor, because their handlers capture this.
 */
#include "Views/Kit/WindowInUse.h"

#include "Views/Kit/RootWindow.h"

#include <gdkmm/toplevel.h>

namespace {
Glib::RefPtr<Gdk::Toplevel> toplevelOf(const Gtk::Window& window) {
    return std::dynamic_pointer_cast<Gdk::Toplevel>(const_cast<Gtk::Window&>(window).get_surface());
}
} // namespace

WindowInUse::WindowInUse(Gtk::Window& window, std::function<void()> changed)
    : m_window(window), m_changed(std::move(changed)) {
    auto tell = [this] { m_changed(); };
    m_active = window.property_is_active().signal_changed().connect(tell);
    m_mapped = window.signal_map().connect(tell);
    m_unmapped = window.signal_unmap().connect(tell);
    // The surface, whose state says whether it is minimised, comes with the window's realizing.
    m_realized = window.signal_realize().connect([this] {
        watchSurface();
        m_changed();
    });
    watchSurface();
}

WindowInUse::~WindowInUse() {
    m_active.disconnect();
    m_mapped.disconnect();
    m_unmapped.disconnect();
    m_realized.disconnect();
    m_state.disconnect();
}

void WindowInUse::watchSurface() {
    // Dropped first because a window realized again has a new surface to watch. Before the first
    // realizing there is no toplevel, and the realize handler calls this again.
    m_state.disconnect();
    if (auto toplevel = toplevelOf(m_window))
        m_state = toplevel->property_state().signal_changed().connect([this] { m_changed(); });
}

bool WindowInUse::inUse() const {
    return inUse(m_window);
}

bool WindowInUse::widgetInUse(const Gtk::Widget& widget) {
    const Gtk::Window* window = windowOf(widget);
    return window && inUse(*window);
}

bool WindowInUse::inUse(const Gtk::Window& window) {
    if (!window.get_mapped() || !window.is_active())
        return false;
    auto toplevel = toplevelOf(window);
    return !toplevel ||
           (toplevel->get_state() & Gdk::Toplevel::State::MINIMIZED) != Gdk::Toplevel::State::MINIMIZED;
}
