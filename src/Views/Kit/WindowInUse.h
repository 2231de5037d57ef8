#pragma once

#include <gtkmm/window.h>

#include <functional>

// Whether a window is in use: shown, not minimised and active (it holds the keyboard focus). A
// window nobody looks at or works in need not animate: its endless animations stop until it is
// used again. Tells its owner each time the answer may have changed.
class WindowInUse {
public:
    WindowInUse(Gtk::Window& window, std::function<void()> changed);
    ~WindowInUse();
    WindowInUse(const WindowInUse&) = delete;
    WindowInUse& operator=(const WindowInUse&) = delete;

    bool inUse() const;
    static bool inUse(const Gtk::Window& window);
    // Whether the window the widget lies in is in use; false outside a window.
    static bool widgetInUse(const Gtk::Widget& widget);

private:
    void watchSurface();

    Gtk::Window& m_window;
    std::function<void()> m_changed;
    sigc::connection m_active;
    sigc::connection m_mapped;
    sigc::connection m_unmapped;
    sigc::connection m_realized;
    sigc::connection m_state;
};
