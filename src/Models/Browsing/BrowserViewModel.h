#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Models/Spaces/Profile.h"

#include <sigc++/sigc++.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The ordered tab list of one awake space. It always holds at least one tab.
class BrowserViewModel {
public:
    // Restores the space's stored snapshot, or opens one new tab when there is none.
    explicit BrowserViewModel(const Profile& profile);

    const std::vector<std::shared_ptr<BrowserTab>>& tabs() const { return m_tabs; }
    const std::optional<Uuid>& activeTabId() const { return m_activeTabId; }
    // Selecting a tab is a plain assignment; the id is not checked against the list.
    void setActiveTabId(std::optional<Uuid> id);
    // The copy of the space's record this list was made from; never refreshed.
    const Profile& profile() const { return m_profile; }

    std::shared_ptr<BrowserTab> activeTab() const;
    void addNewTab();
    void removeTab(const Uuid& id);
    // Moves the tabs at the offsets, keeping their order, before the tab that stood at the
    // destination (the count means the end). Offsets out of range do nothing.
    void moveTab(const std::set<std::size_t>& offsets, std::size_t destination);
    std::pair<std::vector<SavedTabState>, std::optional<Uuid>> snapshotTabState() const;

    // Emitted after the tab list or the active tab changes.
    sigc::signal<void()> changed;

private:
    std::vector<std::shared_ptr<BrowserTab>> m_tabs;
    std::optional<Uuid> m_activeTabId;
    Profile m_profile;
};
