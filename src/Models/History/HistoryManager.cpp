#include "Models/History/HistoryManager.h"

#include "Platform/Diagnostics.h"
#include "Platform/Utf8.h"

#include <algorithm>

HistoryManager::HistoryManager(Preferences& preferences, const Clock& clock)
    : m_clock(clock), m_store(preferences, historyKey) {
    loadHistory();
}

HistoryManager& HistoryManager::shared() {
    static HistoryManager manager(Preferences::standard(), Clock::system());
    return manager;
}

void HistoryManager::addEntry(const Uuid& profileID, const std::string& url, const std::string& title) {
    // Page text that is not UTF-8 would make every later encoding of the map fail.
    std::string address = Utf8::makeValid(url);
    auto existing = m_historyByProfile.find(profileID);
    if (existing != m_historyByProfile.end() && !existing->second.empty() &&
        existing->second.front().url == address)
        return;
    HistoryEntry entry{Uuid::random(), std::move(address), Utf8::makeValid(title), m_clock.now()};
    auto& list = m_historyByProfile[profileID];
    list.insert(list.begin(), std::move(entry));
    // Trims to the cap, so a stored list that is already too long shrinks too.
    if (list.size() > kMaxEntriesPerProfile)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kMaxEntriesPerProfile), list.end());
    changed.emit();
    saveHistory(profileID);
}

void HistoryManager::deleteEntry(const Uuid& profileID, const Uuid& id) {
    auto existing = m_historyByProfile.find(profileID);
    if (existing == m_historyByProfile.end())
        return;
    std::erase_if(existing->second, [&](const HistoryEntry& entry) { return entry.id == id; });
    changed.emit();
    saveHistory(profileID);
}

void HistoryManager::loadHistory() {
    auto stored = m_store.read();
    if (!stored)
        return;
    auto decoded = HistoryCoding::decode(*stored);
    if (!decoded) {
        printDiagnostic("Failed to load history");
        // Kept aside by the first save, so the visits in it are not lost.
        m_store.markUnreadable(std::move(*stored));
        return;
    }
    m_historyByProfile = std::move(*decoded);
}

void HistoryManager::saveHistory(const Uuid& changedProfileID) {
    m_encodedLists.erase(changedProfileID);
    for (const auto& [profileID, entries] : m_historyByProfile) {
        if (m_encodedLists.count(profileID))
            continue;
        auto list = HistoryCoding::encodeList(entries);
        if (!list) {
            printDiagnostic("Failed to encode history");
            return;
        }
        m_encodedLists[profileID] = std::move(*list);
    }
    m_store.write(HistoryCoding::joinLists(m_encodedLists));
}
