#pragma once

#include <sigc++/sigc++.h>

#include <set>
#include <string>

// The stored lists whose last write failed: their changes live only in memory until a write of
// theirs succeeds, and are lost at the next start otherwise. The window tells the user while there
// is any. Main thread only.
class UnsavedChanges {
public:
    // The list under the key was written, or could not be.
    void written(const std::string& key, bool stored);
    bool any() const { return !m_keys.empty(); }

    // Emitted when any() changes.
    sigc::signal<void()> changed;

private:
    std::set<std::string> m_keys;
};
