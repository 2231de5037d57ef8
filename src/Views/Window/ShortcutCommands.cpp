/*
 * Carries out a shortcut in stages, by what it needs. The sidebar toggle and the command bar need
 * no tab list, so they work with no space selected; the others look up the selected space's list,
 * and the page commands its active tab as well.
 */
#include "Views/Window/ShortcutCommands.h"

#include "Models/Browsing/BrowserViewModel.h"
#include "Views/State/NotificationCenter.h"
#include "Views/State/WindowState.h"

void ShortcutCommands::perform(Shortcut shortcut) {
    switch (shortcut) {
    case Shortcut::toggleSidebar:
        m_window.toggleSidebar();
        return;
    case Shortcut::commandBar:
        m_notifications.postOpenCommandBar();
        return;
    default:
        break;
    }
    auto tabs = m_window.selectedTabList();
    if (!tabs)
        return;
    switch (shortcut) {
    // A new tab needs only the list, so this also works when no tab is active.
    case Shortcut::newTab:
        tabs->addNewTab();
        return;
    case Shortcut::closeTab:
        if (auto id = tabs->activeTabId())
            tabs->removeTab(*id);
        return;
    default:
        break;
    }
    // The tab forwards to its web view and does nothing without one.
    auto tab = tabs->activeTab();
    if (!tab)
        return;
    if (shortcut == Shortcut::refresh)
        tab->reload();
    else if (shortcut == Shortcut::back)
        tab->goBack();
    else if (shortcut == Shortcut::forward)
        tab->goForward();
}
