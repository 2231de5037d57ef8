#include "Views/Window/ShortcutMonitor.h"

#include "Platform/MainQueue.h"

#include <gtkmm/window.h>

#include <algorithm>

ShortcutMonitor::ShortcutMonitor(Gtk::Application& application, ShortcutHandler& handler)
    : m_handler(handler) {
    for (Gtk::Window* window : application.get_windows())
        watch(window);
    m_windowAdded = application.signal_window_added().connect(sigc::mem_fun(*this, &ShortcutMonitor::watch));
    m_windowRemoved =
        application.signal_window_removed().connect(sigc::mem_fun(*this, &ShortcutMonitor::forget));
}

ShortcutMonitor::~ShortcutMonitor() {
    m_windowAdded.disconnect();
    m_windowRemoved.disconnect();
    for (auto& controller : m_controllers)
        if (Gtk::Widget* window = controller->get_widget())
            window->remove_controller(controller);
}

void ShortcutMonitor::watch(Gtk::Window* window) {
    if (!window)
        return;
    auto controller = Gtk::EventControllerKey::create();
    controller->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    controller->signal_key_pressed().connect(sigc::mem_fun(*this, &ShortcutMonitor::onKeyPressed), false);
    window->add_controller(controller);
    m_controllers.push_back(controller);
}

void ShortcutMonitor::forget(Gtk::Window* window) {
    std::erase_if(m_controllers, [window](const Glib::RefPtr<Gtk::EventControllerKey>& controller) {
        if (controller->get_widget() != window)
            return false;
        window->remove_controller(controller);
        return true;
    });
}

bool ShortcutMonitor::onKeyPressed(guint keyval, guint, Gdk::ModifierType state) {
    auto shortcut = matchShortcut(keyval, static_cast<GdkModifierType>(state));
    if (!shortcut)
        return false;
    MainQueue::post(m_life.guard([this, action = *shortcut] { m_handler.perform(action); }));
    return true;
}
