#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Models/PageUserScript.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <sigc++/sigc++.h>

#include <set>
#include <string>
#include <vector>

// The phone farm's own extensions, a list apart from the browser's: stored whole at every change,
// seeded from the farm catalogue, and turned into the scripts of each phone's web view.
class FarmExtensionManager {
public:
    inline static const std::string storageKey = "MivoFarmExtensions";
    // The farm's style elements, kept apart from those of the browser's extensions.
    inline static const std::string styleIdPrefix = "__mf_";

    explicit FarmExtensionManager(Preferences& preferences);
    FarmExtensionManager(const FarmExtensionManager&) = delete;
    FarmExtensionManager& operator=(const FarmExtensionManager&) = delete;

    static const std::vector<MivoExtension>& builtIns();

    const std::vector<MivoExtension>& extensions() const { return m_extensions; }
    int enabledCount() const;

    // Appends a record whose id is not in the list yet; a known id changes nothing. Returns
    // whether the record was added.
    bool install(const MivoExtension& extension);
    // Removes every record with that id.
    void uninstall(const std::string& id);
    void toggleEnabled(const std::string& id);

    struct ImportResult {
        enum class Outcome { installed, alreadyInstalled, unreadable };
        Outcome outcome;
        // Why the file did not read, for the user; empty otherwise.
        std::string errorDescription;
    };
    // Reads one record from a package file and installs it.
    ImportResult importFromURL(const std::string& path);

    // The scripts of every enabled record whose id is not in the phone's disabled set, in list
    // order, each record's script before its style. On-demand records run at document end.
    std::vector<PageUserScript> userScripts(const std::set<std::string>& disabled) const;

    // Emitted after the list changes.
    sigc::signal<void()> changed;

private:
    void load();
    void save();

    StoredList m_store;
    std::vector<MivoExtension> m_extensions;
};
