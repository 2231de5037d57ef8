#pragma once

#include "Models/Extensions/ExtensionList.h"

#include <string>
#include <vector>

// What an extensions panel acts on: an installed list, the catalogue it offers what is not
// installed from, and the rules that set the browser's list apart from the farm's.
struct ExtensionShelf {
    ExtensionList& list;
    const std::vector<MivoExtension>& catalogue;
    // The browser replaces an installed record whose id a package repeats; the farm keeps it.
    bool replacesInstalled;
    // Rows of on-demand records get a pin button (the browser's toolbar); else every row a switch.
    bool pinsOnDemand;

    // The first installed record with the id.
    const MivoExtension* installed(const std::string& id) const;
    // The catalogue records whose id is installed by no record, in catalogue order.
    std::vector<MivoExtension> available() const;
    // Installs by the list's rule; whether the record is now the installed one.
    bool install(const MivoExtension& extension) const;
};
