#pragma once

#include "Models/Browsing/StartPage.h"
#include "Models/Farm/PhoneSlot.h"
#include "Platform/Uuid.h"

#include <sigc++/sigc++.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FarmExtensionManager;

// Cuts the list into consecutive pieces of at most `size`, in order; the last holds the rest. An
// empty list gives no pieces.
template <typename T> std::vector<std::vector<T>> chunked(const std::vector<T>& list, std::size_t size) {
    std::vector<std::vector<T>> pieces;
    for (std::size_t start = 0; size > 0 && start < list.size(); start += size)
        pieces.emplace_back(list.begin() + start, list.begin() + std::min(start + size, list.size()));
    return pieces;
}

// What one showing of the phone farm holds, and only while it is shown: the phones in order of
// creation (two new ones to start), the selected phone, the "Save Sessions" switch for web views
// made from now on, and the page of four phones shown.
class PhoneFarm {
public:
    static constexpr std::size_t phonesPerPage = 4;

    // The start address is the start page but in tests.
    explicit PhoneFarm(FarmExtensionManager& farmExtensions, std::string startAddress = kStartPageAddress);
    PhoneFarm(const PhoneFarm&) = delete;
    PhoneFarm& operator=(const PhoneFarm&) = delete;

    const std::vector<std::shared_ptr<PhoneSlot>>& slots() const { return m_slots; }
    const std::optional<Uuid>& selectedID() const { return m_selectedID; }
    bool persistSessions() const { return m_persistSessions; }
    int currentPage() const { return m_currentPage; }

    std::size_t pageCount() const;
    // The page index shown: the current one, kept within the pages there are.
    int shownPage() const;
    // The phones of the page shown; none without phones.
    std::vector<std::shared_ptr<PhoneSlot>> phonesShown() const;

    // Appends a new phone; the page shown stays.
    void addPhone();
    // Removes the phone, and steps back a page when the page shown is gone. The selection stays.
    void removePhone(const Uuid& id);
    void select(const Uuid& id);
    void togglePersistSessions();
    void previousPage();
    void nextPage();
    // Gives every phone the text and loads it where the phone is on screen; a phone on a hidden
    // page keeps the text for when it is shown. A text that is blank once trimmed does nothing.
    void broadcast(const std::string& text);

    // Emitted after any of the above changes but the selection (not a phone's own fields).
    sigc::signal<void()> changed;
    // Emitted after the selection changes. It changes as the pointer enters a phone, which can
    // happen while the grid is being changed, so it tells apart from what changes the grid.
    sigc::signal<void()> selectionChanged;

private:
    FarmExtensionManager& m_farmExtensions;
    std::string m_startAddress;
    std::vector<std::shared_ptr<PhoneSlot>> m_slots;
    std::optional<Uuid> m_selectedID;
    bool m_persistSessions = false;
    int m_currentPage = 0;
};
