/*
 * Stores one list's bytes under a key and protects a value its owner could not decode.
 * markUnreadable holds such bytes in memory; the next write first copies them to a free key, and
 * leaves the stored value alone if that copy fails.
 */
#include "Platform/StoredList.h"

#include "Platform/Diagnostics.h"

StoredList::StoredList(Preferences& preferences, std::string key)
    : m_preferences(preferences), m_key(std::move(key)) {}

std::optional<std::string> StoredList::read() const {
    return m_preferences.data(m_key);
}

void StoredList::markUnreadable(std::string bytes) {
    m_unreadable = std::move(bytes);
}

bool StoredList::setAside() {
    std::string aside = m_key + ".unreadable";
    // With ".unreadable" and ".unreadable.2" taken, this settles on ".unreadable.3".
    for (int n = 2; m_preferences.contains(aside); ++n)
        aside = m_key + ".unreadable." + std::to_string(n);
    if (!m_preferences.setData(aside, *m_unreadable))
        return false;
    printDiagnostic("The stored value of \"" + m_key + "\" could not be read; it is kept as \"" + aside +
                    "\"");
    m_keptAsideKey = aside;
    // Dropped only after the copy is stored, so a failed copy is tried again by the next write.
    m_unreadable.reset();
    return true;
}

bool StoredList::write(const std::string& bytes) {
    bool written = writeUnreported(bytes);
    reportWritten(written);
    return written;
}

bool StoredList::writeUnreported(const std::string& bytes) {
    // Never overwrite an unreadable value that could not be kept.
    return (!m_unreadable || setAside()) && m_preferences.setData(m_key, bytes);
}

void StoredList::reportWritten(bool written) {
    m_preferences.unsavedChanges().written(m_key, written);
}
