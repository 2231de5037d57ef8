#include "Views/Kit/InactiveApplicationWatch.h"

#include "Platform/MainQueue.h"

#include <gtkmm/application.h>
#include <gtkmm/window.h>

#include <algorithm>

InactiveApplicationWatch::InactiveApplicationWatch(Gtk::Application& application,
                                                   std::function<void()> inactive)
    : m_application(application), m_inactive(std::move(inactive)) {
    for (Gtk::Window* window : m_application.get_windows())
        watch(window);
    m_connections.push_back(
        m_application.signal_window_added().connect(sigc::mem_fun(*this, &InactiveApplicationWatch::watch)));
}

InactiveApplicationWatch::~InactiveApplicationWatch() {
    for (auto& connection : m_connections)
        connection.disconnect();
}

void InactiveApplicationWatch::watch(Gtk::Window* window) {
    // Those of windows gone since (sheets and dialogs come and go) ended with them.
    std::erase_if(m_connections, [](const sigc::connection& connection) { return !connection.connected(); });
    m_connections.push_back(window->property_is_active().signal_changed().connect([this] {
        // Focus moving between two windows of ours passes through "none active": look again on
        // the next turn.
        MainQueue::post(m_life.guard([this] { look(); }));
    }));
}

void InactiveApplicationWatch::look() {
    auto windows = m_application.get_windows();
    if (std::none_of(windows.begin(), windows.end(), [](Gtk::Window* window) { return window->is_active(); }))
        m_inactive();
}
