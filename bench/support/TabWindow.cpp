/*
 * Places the first view as the overlay's child and stacks later ones above it.
 */
#include "support/TabWindow.h"

#include <gtkmm/overlay.h>
#include <gtkmm/window.h>

TabWindow::TabWindow() : m_window(new Gtk::Window) {
    m_window->set_child(*Gtk::make_managed<Gtk::Overlay>());
    m_window->set_default_size(1280, 800);
    m_window->present();
}

TabWindow::~TabWindow() {
    m_window->destroy();
    delete m_window;
}

void TabWindow::add(Gtk::Widget& view) {
    auto* overlay = static_cast<Gtk::Overlay*>(m_window->get_child());
    view.set_hexpand(true);
    view.set_vexpand(true);
    if (m_count++ == 0) {
        overlay->set_child(view);
        return;
    }
    // Hiding the view would unmap it, so it is made transparent; without the second call it would
    // take the shown view's clicks.
    view.set_opacity(0);
    view.set_can_target(false);
    overlay->add_overlay(view);
}
