#include "Models/History/HistoryManager.h"

#include "Platform/Diagnostics.h"
#include "Platform/MainQueue.h"
#include "Platform/StoredList.h"
#include "Platform/Utf8.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <utility>

namespace {
// What a stored visit may hold, as valid UTF-8 (page text that is not would make every later
// encoding of the map fail).
HistoryEntry bounded(HistoryEntry entry) {
    entry.url = Utf8::validPrefix(entry.url, HistoryManager::kMaxAddressCharacters);
    entry.title = Utf8::validPrefix(entry.title, HistoryManager::kMaxTitleCharacters);
    return entry;
}
} // namespace

// The stored side, which the writer's jobs use one at a time.
struct HistoryManager::Store {
    explicit Store(Preferences& preferences) : list(preferences, historyKey) {}

    // Encodes the given lists, then writes the map of the spaces, unless a newer save is queued
    // (which writes it with these lists in it): none then, else whether it was written. The
    // spaces whose lists did not encode are added to `unencoded`.
    std::optional<bool> save(unsigned number, const HistoryCoding::HistoryMap& lists,
                             const std::vector<Uuid>& spaces, std::vector<Uuid>& unencoded) {
        for (const auto& [profileID, entries] : lists) {
            if (auto encoded = HistoryCoding::encodeList(entries)) {
                encodedLists[profileID] = std::move(*encoded);
                continue;
            }
            // Its old encoding is not the list now.
            encodedLists.erase(profileID);
            unencoded.push_back(profileID);
        }
        if (!unencoded.empty()) {
            printDiagnostic("Failed to encode history");
            return false;
        }
        if (number != latest)
            return std::nullopt;
        std::map<Uuid, std::string> current;
        for (const Uuid& profileID : spaces)
            if (auto found = encodedLists.find(profileID); found != encodedLists.end())
                current.emplace(profileID, found->second);
        // A list that an earlier save could not encode is written with the next one that can.
        return current.size() == spaces.size() && list.writeUnreported(HistoryCoding::joinLists(current));
    }

    StoredList list;
    // Each space's list as last encoded.
    std::map<Uuid, std::string> encodedLists;
    // The newest save asked for.
    std::atomic<unsigned> latest{0};
};

HistoryManager::HistoryManager(Preferences& preferences, const Clock& clock)
    : HistoryManager(preferences, clock, std::make_shared<SerialWorker>()) {}

HistoryManager::HistoryManager(Preferences& preferences, const Clock& clock,
                               std::shared_ptr<SerialWorker> writer)
    : m_clock(clock), m_store(std::make_shared<Store>(preferences)), m_writer(std::move(writer)) {
    loadHistory();
}

HistoryManager::~HistoryManager() {
    flush();
}

void HistoryManager::addEntry(const Uuid& profileID, const std::string& url, const std::string& title) {
    HistoryEntry entry = bounded({Uuid::random(), url, title, m_clock.now()});
    auto existing = m_historyByProfile.find(profileID);
    if (existing != m_historyByProfile.end() && !existing->second.empty() &&
        existing->second.front().url == entry.url)
        return;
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

void HistoryManager::flush() {
    m_writer->flush();
}

void HistoryManager::loadHistory() {
    // An unreadable map is kept aside by the first save, so the visits in it are not lost.
    auto loaded = m_store->list.load(HistoryCoding::decode, "Failed to load history");
    if (!loaded.value)
        return;
    m_historyByProfile = std::move(*loaded.value);
    // A history stored before visits were bounded is cut as it is read, so no list of it is drawn
    // or written whole again.
    for (auto& [profileID, entries] : m_historyByProfile) {
        m_unencoded.insert(profileID);
        for (auto& entry : entries)
            entry = bounded(std::move(entry));
    }
}

void HistoryManager::saveHistory(const Uuid& changedProfileID) {
    // The job gets its own copies of the lists it encodes: the map may change again before it runs.
    m_unencoded.insert(changedProfileID);
    auto lists = std::make_shared<HistoryCoding::HistoryMap>();
    for (const Uuid& profileID : std::exchange(m_unencoded, {}))
        lists->emplace(profileID, m_historyByProfile.at(profileID));
    std::vector<Uuid> spaces;
    for (const auto& [profileID, list] : m_historyByProfile)
        spaces.push_back(profileID);
    unsigned number = ++m_store->latest;
    m_writer->post([store = m_store, number, lists, spaces = std::move(spaces),
                    done = m_life.guard([this](bool ok, const std::vector<Uuid>& unencoded) {
                        m_unencoded.insert(unencoded.begin(), unencoded.end());
                        saved(ok);
                    })] {
        std::vector<Uuid> unencoded;
        if (auto ok = store->save(number, *lists, spaces, unencoded))
            MainQueue::post([done, ok = *ok, unencoded = std::move(unencoded)] { done(ok, unencoded); });
    });
}

void HistoryManager::saved(bool ok) {
    // Only the writer's jobs touch the list's bytes; its report is the main thread's.
    m_store->list.reportWritten(ok);
    if (m_saveFailed == !ok)
        return;
    m_saveFailed = !ok;
    changed.emit();
}
