/*
 * Turns double-clicks on the window's background into title strip or zoom actions, chosen by their
 * height alone.
 */
#include "Views/Window/WindowZoomLayer.h"

#include "Views/Kit/NonDraggableBackground.h"

#include <gtkmm/gestureclick.h>

WindowZoomLayer::WindowZoomLayer(WindowOperations& window) : m_window(window) {
    set_name("WindowZoomLayer");
    set_can_focus(false);
    set_hexpand(true);
    set_vexpand(true);
    auto click = Gtk::GestureClick::create();
    click->set_button(GDK_BUTTON_PRIMARY);
    // GTK counts quick presses in a row, so a third arrives as 3 and does not act again.
    click->signal_pressed().connect([this](int presses, double, double y) {
        if (presses == 2)
            doubleClickAt(y);
    });
    add_controller(click);
    moveWindowByBackground(*this);
}

void WindowZoomLayer::doubleClickAt(double y) {
    if (y < titleStripHeight)
        TitleBar::doubleClick(m_window);
    else
        TitleBar::zoomDoubleClick(m_window);
}
