#pragma once

#include "Models/History/HistoryCoding.h"
#include "Models/History/HistoryEntry.h"
#include "Platform/Clock.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <sigc++/sigc++.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Each space's browsing history, newest first and at most 500 entries long. The whole map is
// stored after every change.
class HistoryManager {
public:
    inline static const std::string historyKey = "SavedBrowserHistory";
    static constexpr std::size_t kMaxEntriesPerProfile = 500;

    // Loads the stored map.
    HistoryManager(Preferences& preferences, const Clock& clock);
    HistoryManager(const HistoryManager&) = delete;
    HistoryManager& operator=(const HistoryManager&) = delete;

    // A space with no recorded visit has no key.
    const HistoryCoding::HistoryMap& historyByProfile() const { return m_historyByProfile; }

    // Records a visit, unless the address equals the space's newest entry exactly.
    void addEntry(const Uuid& profileID, const std::string& url, const std::string& title);
    // Removes the entry with that id from the space's list and stores the map; nothing when the
    // space has no list.
    void deleteEntry(const Uuid& profileID, const Uuid& id);

    // Emitted after historyByProfile changes.
    sigc::signal<void()> changed;

private:
    void loadHistory();
    // Stores the whole map; only the changed space's list is encoded anew.
    void saveHistory(const Uuid& changedProfileID);

    const Clock& m_clock;
    StoredList m_store;
    HistoryCoding::HistoryMap m_historyByProfile;
    // Each space's list as last encoded.
    std::map<Uuid, std::string> m_encodedLists;
};
