/*
 * Looks records up by id in the installed list, scanning it anew on each call and caching nothing,
 * so the answers follow the list's present contents; the catalogue is filtered through that same
 * lookup.
 */
#include "Views/Panels/ExtensionShelf.h"

#include <algorithm>

const MivoExtension* ExtensionShelf::installed(const std::string& id) const {
    const auto& extensions = list.extensions();
    auto found = std::find_if(extensions.begin(), extensions.end(),
                              [&](const MivoExtension& extension) { return extension.id == id; });
    return found != extensions.end() ? &*found : nullptr;
}

std::vector<MivoExtension> ExtensionShelf::available() const {
    std::vector<MivoExtension> offered;
    for (const auto& entry : catalogue)
        if (!installed(entry.id))
            offered.push_back(entry);
    return offered;
}

bool ExtensionShelf::install(const MivoExtension& extension) const {
    if (!replacesInstalled)
        return list.installNew(extension);
    list.install(extension);
    // A replacing shelf reports true without asking the list, while the other kind passes on
    // installNew's own answer.
    return true;
}
