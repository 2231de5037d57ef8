#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <sigc++/sigc++.h>

#include <set>
#include <string>
#include <vector>

// An installed extension list, in installation order, stored whole under its storage key at
// every change. Records of retired ids are not loaded.
class ExtensionList {
public:
    // Loads the list stored under the key. With none stored, the defaults are the list and are
    // stored at once; an unreadable list gives the defaults and is set aside at the first change.
    ExtensionList(Preferences& preferences, std::string storageKey,
                  const std::vector<MivoExtension>& defaults, const std::set<std::string>& retiredIds = {});

    const std::vector<MivoExtension>& extensions() const { return m_extensions; }
    int enabledCount() const;

    // Replaces the installed record with the same id where it stands, or appends.
    void install(const MivoExtension& extension);
    // Removes every record with that id.
    void uninstall(const std::string& id);
    void toggleEnabled(const std::string& id);
    void togglePinned(const std::string& id);
    // Appends a record whose id is not in the list yet; a known id changes nothing. Returns
    // whether the record was added.
    bool installNew(const MivoExtension& extension);

    // Emitted after the list changes.
    sigc::signal<void()> changed;

private:
    void save();
    MivoExtension* find(const std::string& id);

    StoredList m_store;
    std::vector<MivoExtension> m_extensions;
};
