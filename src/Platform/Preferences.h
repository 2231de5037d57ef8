#pragma once

#include "Platform/AppDirs.h"
#include "Platform/UnsavedChanges.h"

#include <optional>
#include <string>

// The user defaults store: one file per key in <config>/defaults/, named "<key>.<kind>".
// A key holds one kind at a time; reading it as another kind finds nothing. Every write replaces
// its one file atomically (files 0600, folder 0700).
class Preferences {
public:
    enum class Kind { Data, Text, Bool, Date };

    explicit Preferences(const AppDirs& dirs);

    std::optional<std::string> data(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;
    std::optional<bool> boolean(const std::string& key) const;
    // Seconds since 2001-01-01 00:00:00 UTC.
    std::optional<double> date(const std::string& key) const;

    // Each returns false when the value could not be written; the previous value then stays.
    bool setData(const std::string& key, const std::string& bytes);
    bool setText(const std::string& key, const std::string& text);
    bool setBoolean(const std::string& key, bool value);
    bool setDate(const std::string& key, double secondsSinceReferenceDate);
    void remove(const std::string& key);

    bool contains(const std::string& key) const;
    const std::string& folder() const { return m_folder; }
    // The stored lists of this store whose last write failed (StoredList reports its writes).
    UnsavedChanges& unsavedChanges() { return m_unsavedChanges; }

private:
    std::string pathFor(const std::string& key, Kind kind) const;
    std::optional<std::string> read(const std::string& key, Kind kind) const;
    bool write(const std::string& key, Kind kind, const std::string& contents);

    std::string m_folder;
    UnsavedChanges m_unsavedChanges;
};
