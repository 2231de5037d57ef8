#pragma once

#include "Models/Browsing/UserContentSource.h"
#include "Models/Extensions/ExtensionList.h"

#include <set>
#include <string>
#include <vector>

// The phone farm's own extensions, a list apart from the browser's: seeded from the farm
// catalogue, loaded exactly as stored, and turned into the scripts of each phone's web view.
class FarmExtensionManager final : public ExtensionList {
public:
    inline static const std::string storageKey = "MivoFarmExtensions";
    // The farm's style elements, kept apart from those of the browser's extensions.
    inline static const std::string styleIdPrefix = "__mf_";

    explicit FarmExtensionManager(Preferences& preferences);

    static const std::vector<MivoExtension>& builtIns();

    // Appends a record whose id is not in the list yet; a known id changes nothing. Returns
    // whether the record was added.
    bool install(const MivoExtension& extension) { return installNew(extension); }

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
    std::vector<UserScript> userScripts(const std::set<std::string>& disabled) const;
    // Puts those scripts into a phone's new web view.
    void apply(UserContent& content, const std::set<std::string>& disabled) const;
};
