#pragma once

#include "Views/Window/ShortcutMonitor.h"

class NotificationCenter;
class WindowState;

// The main window's shortcuts: tab commands on the selected space's active tab, the sidebar
// toggle, and the open-command-bar notice. The window state is read when a shortcut runs; a
// missing target does nothing.
class ShortcutCommands final : public ShortcutHandler {
public:
    ShortcutCommands(WindowState& window, NotificationCenter& notifications)
        : m_window(window), m_notifications(notifications) {}

    void perform(Shortcut shortcut) override;

private:
    WindowState& m_window;
    NotificationCenter& m_notifications;
};
