#pragma once

#include "Views/State/WindowState.h"

#include "Views/Window/WindowOperations.h"

#include <gtkmm/widget.h>

// The window's background, behind the sidebar and the canvases: a press and drag on it moves the
// window, and a double-click runs the title strip's action in the top 38 points and the zoom
// action everywhere else.
class WindowZoomLayer : public Gtk::Widget {
public:
    static constexpr double titleStripHeight = WindowState::titleBarHeight;

    explicit WindowZoomLayer(WindowOperations& window);

    // What a double-click at the height does.
    void doubleClickAt(double y);

private:
    WindowOperations& m_window;
};
