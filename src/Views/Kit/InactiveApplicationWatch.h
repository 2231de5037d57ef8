#pragma once

#include "Platform/LifeToken.h"

#include <sigc++/connection.h>

#include <functional>
#include <vector>

namespace Gtk {
class Application;
class Window;
} // namespace Gtk

// Tells its owner each time no window of the application is active any more: the user has gone
// to another application. Every window the application has or gets is watched.
class InactiveApplicationWatch {
public:
    InactiveApplicationWatch(Gtk::Application& application, std::function<void()> inactive);
    ~InactiveApplicationWatch();
    InactiveApplicationWatch(const InactiveApplicationWatch&) = delete;
    InactiveApplicationWatch& operator=(const InactiveApplicationWatch&) = delete;

private:
    void watch(Gtk::Window* window);
    void look();

    Gtk::Application& m_application;
    std::function<void()> m_inactive;
    std::vector<sigc::connection> m_connections;
    LifeToken m_life;
};
