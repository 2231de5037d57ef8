#include "support/TabWindow.h"

#include <gtkmm/overlay.h>
#include <gtkmm/window.h>

#include <cstdio>
#include <cstring>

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
    view.set_opacity(0);
    view.set_can_target(false);
    overlay->add_overlay(view);
}

LoadWatch::LoadWatch(const char* address, std::function<void()> done)
    : m_address(address), m_done(std::move(done)) {}

void LoadWatch::watch(WebKitWebView* view) {
    ++m_watched;
    g_signal_connect(view, "load-changed", G_CALLBACK(onLoad), this);
}

void LoadWatch::onLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<LoadWatch*>(data);
    const char* uri = webkit_web_view_get_uri(view);
    if (event != WEBKIT_LOAD_FINISHED || !uri || std::strcmp(uri, self->m_address) != 0)
        return;
    if (++self->m_finished == self->m_watched)
        self->m_done();
}

void reportReady() {
    std::printf("ready\n");
    std::fflush(stdout);
}
