#pragma once

#include "Models/History/HistoryCoding.h"
#include "Models/History/HistoryEntry.h"
#include "Platform/Clock.h"
#include "Platform/LifeToken.h"
#include "Platform/Preferences.h"
#include "Platform/SerialWorker.h"

#include <sigc++/sigc++.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>

// Each space's browsing history, newest first and at most 500 entries long. The whole map is
// stored after every change, encoded and written on a worker thread so that a visit never waits
// for the disk; every change made is on disk once the manager is gone.
class HistoryManager {
public:
    inline static const std::string historyKey = "SavedBrowserHistory";
    static constexpr std::size_t kMaxEntriesPerProfile = 500;
    // What a page can make the history keep of one visit: a static <title> is at most 1,000
    // characters in the engine, and servers commonly refuse request lines over 8 KB, so longer
    // texts are cut there.
    static constexpr std::size_t kMaxTitleCharacters = 1000;
    static constexpr std::size_t kMaxAddressCharacters = 8192;

    // Loads the stored map.
    HistoryManager(Preferences& preferences, const Clock& clock);
    // Stores through the given worker (tests hold it to see what a visit waits for).
    HistoryManager(Preferences& preferences, const Clock& clock, std::shared_ptr<SerialWorker> writer);
    // Waits for the changes not yet stored.
    ~HistoryManager();
    HistoryManager(const HistoryManager&) = delete;
    HistoryManager& operator=(const HistoryManager&) = delete;

    // A space with no recorded visit has no key.
    const HistoryCoding::HistoryMap& historyByProfile() const { return m_historyByProfile; }

    // Records a visit, unless the address equals the space's newest entry exactly. Title and
    // address are cut to their most characters.
    void addEntry(const Uuid& profileID, const std::string& url, const std::string& title);
    // Removes the entry with that id from the space's list and stores the map; nothing when the
    // space has no list.
    void deleteEntry(const Uuid& profileID, const Uuid& id);

    // Returns once every change made so far is stored (or has failed to be).
    void flush();
    // The last store of the map failed; known on the main loop after the write, with `changed`.
    bool saveFailed() const { return m_saveFailed; }

    // Emitted after historyByProfile or saveFailed changes.
    sigc::signal<void()> changed;

private:
    struct Store;

    void loadHistory();
    // Stores the whole map; only the changed space's list is encoded anew.
    void saveHistory(const Uuid& changedProfileID);
    void saved(bool ok);

    const Clock& m_clock;
    HistoryCoding::HistoryMap m_historyByProfile;
    // The spaces whose lists the writer has no encoding of yet.
    std::set<Uuid> m_unencoded;
    // Touched only by the writer's jobs once the map is loaded.
    std::shared_ptr<Store> m_store;
    std::shared_ptr<SerialWorker> m_writer;
    bool m_saveFailed = false;
    LifeToken m_life;
};
