#include "Models/History/HistoryManager.h"

#include "Platform/Diagnostics.h"
#include "Platform/Utf8.h"

#include <algorithm>

HistoryManager::HistoryManager(Preferences& preferences, const Clock& clock)
    : m_clock(clock), m_store(preferences, historyKey) {
    loadHistory();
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
    saveHistory(profileID);
    changed.emit();
}

void HistoryManager::deleteEntry(const Uuid& profileID, const Uuid& id) {
    auto existing = m_historyByProfile.find(profileID);
    if (existing == m_historyByProfile.end())
        return;
    std::erase_if(existing->second, [&](const HistoryEntry& entry) { return entry.id == id; });
    saveHistory(profileID);
    changed.emit();
}

void HistoryManager::loadHistory() {
    // An unreadable map is kept aside by the first save, so the visits in it are not lost.
    if (auto loaded = m_store.load(HistoryCoding::decode, "Failed to load history"); loaded.value)
        m_historyByProfile = std::move(*loaded.value);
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
