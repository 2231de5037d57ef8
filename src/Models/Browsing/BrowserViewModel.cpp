/*
 * Keeps the tabs in order and the active tab as an id beside them, not as a pointer or an index,
 * so moving tabs leaves the selection alone. A profile's saved tabs are turned into live ones at
 * construction, and snapshotTabState turns them back into records. Changes to the list or the
 * selection end in changed, emitted after both are consistent.
 */
#include "Models/Browsing/BrowserViewModel.h"

#include "Models/Browsing/StartPage.h"
#include "Platform/OffsetMove.h"

#include <algorithm>

BrowserViewModel::BrowserViewModel(const Profile& profile) : m_profile(profile) {
    if (profile.savedTabs.empty()) {
        addNewTab();
        return;
    }
    for (const auto& saved : profile.savedTabs) {
        auto tab = std::make_shared<BrowserTab>(saved.id);
        tab->setTitle(saved.title);
        // An address that does not parse leaves the start page the tab was constructed with.
        if (auto url = Url::parse(saved.urlString))
            tab->setUrl(*url);
        m_tabs.push_back(std::move(tab));
    }
    // A stored id is taken unchecked; if no tab has it, activeTab() gives null until another is
    // selected. front() is valid because savedTabs was not empty.
    m_activeTabId = profile.activeTabId ? profile.activeTabId : std::optional<Uuid>(m_tabs.front()->id());
}

void BrowserViewModel::setActiveTabId(std::optional<Uuid> id) {
    if (m_activeTabId == id)
        return;
    m_activeTabId = id;
    changed.emit();
}

std::shared_ptr<BrowserTab> BrowserViewModel::activeTab() const {
    if (!m_activeTabId)
        return nullptr;
    for (const auto& tab : m_tabs)
        if (tab->id() == *m_activeTabId)
            return tab;
    return nullptr;
}

void BrowserViewModel::addNewTab() {
    auto tab = std::make_shared<BrowserTab>(Uuid::random());
    m_activeTabId = tab->id();
    m_tabs.push_back(std::move(tab));
    changed.emit();
}

void BrowserViewModel::removeTab(const Uuid& id) {
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& tab) { return tab->id() == id; });
    if (found == m_tabs.end())
        return;
    auto index = static_cast<std::size_t>(found - m_tabs.begin());
    m_tabs.erase(found);
    if (m_activeTabId != id) {
        changed.emit();
        return;
    }
    if (!m_tabs.empty()) {
        // The left neighbour takes over: closing index 2 activates index 1. Closing index 0
        // activates the tab that has just moved into its place.
        m_activeTabId = m_tabs[index > 0 ? index - 1 : 0]->id();
        changed.emit();
        return;
    }
    // Closing the last tab opens a fresh one, which keeps the list from staying empty; addNewTab
    // emits the single change.
    m_activeTabId.reset();
    addNewTab();
}

void BrowserViewModel::moveTab(const std::set<std::size_t>& offsets, std::size_t destination) {
    if (moveOffsets(m_tabs, offsets, destination))
        changed.emit();
}

std::pair<std::vector<SavedTabState>, std::optional<Uuid>> BrowserViewModel::snapshotTabState() const {
    std::vector<SavedTabState> saved;
    for (const auto& tab : m_tabs)
        saved.push_back({tab->id(), tab->url() ? tab->url()->string() : kStartPageAddress, tab->title()});
    return {saved, m_activeTabId};
}
