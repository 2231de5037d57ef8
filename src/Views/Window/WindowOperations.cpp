/*
 * Decides what a double-click does to the main window and carries it out through gtkmm. The
 * TitleBar functions read the window's state and make at most one change to it through the
 * interface, while GtkWindowOperations forwards to a window it holds by reference, which must
 * outlive it.
 */
#include "Views/Window/WindowOperations.h"

#include <gtkmm/settings.h>
#include <gtkmm/window.h>

bool GtkWindowOperations::isFullScreen() const {
    return m_window.is_fullscreen();
}

bool GtkWindowOperations::isMaximized() const {
    return m_window.is_maximized();
}

void GtkWindowOperations::leaveFullScreen() {
    m_window.unfullscreen();
}

void GtkWindowOperations::toggleMaximized() {
    if (m_window.is_maximized())
        m_window.unmaximize();
    else
        m_window.maximize();
}

void GtkWindowOperations::minimize() {
    m_window.minimize();
}

std::string GtkWindowOperations::titlebarDoubleClickSetting() const {
    auto settings = Gtk::Settings::get_for_display(m_window.get_display());
    // Without settings for the display the text is empty, and doubleClick then toggles.
    return settings ? std::string(settings->property_gtk_titlebar_double_click().get_value()) : std::string();
}

namespace TitleBar {

void doubleClick(WindowOperations& window) {
    if (window.isFullScreen()) {
        window.leaveFullScreen();
        return;
    }
    if (window.isMaximized()) {
        window.toggleMaximized();
        return;
    }
    // Only a window neither full screen nor maximised gets here, so toggling below can only
    // maximise.
    std::string action = window.titlebarDoubleClickSetting();
    if (action == "minimize")
        window.minimize();
    else if (action != "none")
        window.toggleMaximized();
}

void zoomDoubleClick(WindowOperations& window) {
    if (!window.isFullScreen())
        window.toggleMaximized();
}

} // namespace TitleBar
