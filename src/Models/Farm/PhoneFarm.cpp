#include "Models/Farm/PhoneFarm.h"

#include "Models/Browsing/AddressRule.h"

#include <algorithm>

PhoneFarm::PhoneFarm(FarmExtensionManager& farmExtensions, std::string startAddress)
    : m_farmExtensions(farmExtensions), m_startAddress(std::move(startAddress)) {
    for (int i = 0; i < 2; ++i)
        m_slots.push_back(std::make_shared<PhoneSlot>(m_farmExtensions, m_startAddress));
}

std::size_t PhoneFarm::pageCount() const {
    return (m_slots.size() + phonesPerPage - 1) / phonesPerPage;
}

int PhoneFarm::shownPage() const {
    int last = static_cast<int>(pageCount()) - 1;
    return std::max(std::min(m_currentPage, last), 0);
}

std::vector<std::shared_ptr<PhoneSlot>> PhoneFarm::phonesShown() const {
    auto pages = chunked(m_slots, phonesPerPage);
    if (pages.empty())
        return {};
    return pages[static_cast<std::size_t>(shownPage())];
}

void PhoneFarm::addPhone() {
    m_slots.push_back(std::make_shared<PhoneSlot>(m_farmExtensions, m_startAddress));
    changed.emit();
}

void PhoneFarm::removePhone(const Uuid& id) {
    // A copy: the id may be the removed phone's own.
    Uuid removed = id;
    std::erase_if(m_slots, [&](const auto& slot) { return slot->id() == removed; });
    if (m_currentPage >= static_cast<int>(pageCount()))
        m_currentPage = std::max(m_currentPage - 1, 0);
    changed.emit();
}

void PhoneFarm::select(const Uuid& id) {
    if (m_selectedID == id)
        return;
    m_selectedID = id;
    selectionChanged.emit();
}

void PhoneFarm::togglePersistSessions() {
    m_persistSessions = !m_persistSessions;
    changed.emit();
}

void PhoneFarm::previousPage() {
    if (m_currentPage < 1)
        return;
    --m_currentPage;
    changed.emit();
}

void PhoneFarm::nextPage() {
    if (m_currentPage >= static_cast<int>(pageCount()) - 1)
        return;
    ++m_currentPage;
    changed.emit();
}

void PhoneFarm::broadcast(const std::string& text) {
    // A blank text would only empty every phone's address field.
    auto trimmed = AddressRule::trimmed(text);
    if (!trimmed || trimmed->empty())
        return;
    // Copied: a phone's notice may change the list.
    auto slots = m_slots;
    for (const auto& slot : slots) {
        slot->setUrlText(text);
        slot->load();
    }
}
