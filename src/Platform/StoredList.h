#pragma once

#include "Platform/Diagnostics.h"
#include "Platform/Preferences.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One stored list under a data key of the preferences store. A stored value that its owner
// could not read is never lost: before the first write replaces it, it is copied aside to
// "<key>.unreadable" (or "<key>.unreadable.N" when an earlier one is kept there already).
class StoredList {
public:
    StoredList(Preferences& preferences, std::string key);

    // What load() found under the key.
    enum class Found { nothing, value, unreadable };
    template <typename T> struct Loaded {
        Found found = Found::nothing;
        // The decoded value when one was found and read.
        std::optional<T> value;
    };

    // Reads and decodes the stored value with `decode`, which gives none for bytes it cannot read.
    // Unreadable bytes are kept for the next write to set aside, after the diagnostic, when one
    // is given, has been printed; bytes that read now (a second try) are no longer set aside.
    template <typename Decode>
    auto load(Decode decode, std::string_view diagnostic = {})
        -> Loaded<typename decltype(decode(std::string()))::value_type> {
        auto stored = read();
        if (!stored)
            return {};
        auto decoded = decode(*stored);
        if (!decoded) {
            if (!diagnostic.empty())
                printDiagnostic(diagnostic);
            markUnreadable(std::move(*stored));
            return {Found::unreadable, std::nullopt};
        }
        m_unreadable.reset();
        return {Found::value, std::move(decoded)};
    }

    // The stored bytes; none when the key holds no data value.
    std::optional<std::string> read() const;
    // The owner could not decode what read() returned: keep it for the next write to set aside.
    void markUnreadable(std::string bytes);
    // Writes the whole list, first setting aside an unreadable value. False when nothing was
    // written. Each write tells the store's unsaved changes whether the list is stored now.
    bool write(const std::string& bytes);
    // The same write for a worker thread, which tells nothing: the unsaved changes are the main
    // thread's, so the owner hands the result to reportWritten there.
    bool writeUnreported(const std::string& bytes);
    // Tells the store's unsaved changes whether the list is stored now. Main thread.
    void reportWritten(bool written);

    const std::string& key() const { return m_key; }
    // Where the unreadable value was kept, once it has been set aside.
    const std::optional<std::string>& keptAsideKey() const { return m_keptAsideKey; }

private:
    bool setAside();

    Preferences& m_preferences;
    std::string m_key;
    std::optional<std::string> m_unreadable;
    std::optional<std::string> m_keptAsideKey;
};
