#pragma once

#include "Views/Window/ShortcutMonitor.h"

#include <memory>

class BrowserViewModel;
class NotificationCenter;

// What the shortcuts act on: the main window's selection and sidebar, read when a shortcut runs.
class ShortcutTarget {
public:
    virtual ~ShortcutTarget() = default;
    // The tab list of the selected space; none without a selection or while it sleeps.
    virtual std::shared_ptr<BrowserViewModel> selectedTabList() = 0;
    virtual void toggleSidebar() = 0;
};

// The main window's shortcuts: tab commands on the selected space's active tab, the sidebar
// toggle, and the open-command-bar notice. A missing target does nothing.
class ShortcutCommands final : public ShortcutHandler {
public:
    ShortcutCommands(ShortcutTarget& target, NotificationCenter& notifications)
        : m_target(target), m_notifications(notifications) {}

    void perform(Shortcut shortcut) override;

private:
    ShortcutTarget& m_target;
    NotificationCenter& m_notifications;
};
