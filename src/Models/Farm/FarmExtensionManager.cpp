#include "Models/Farm/FarmExtensionManager.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionCatalogue.h"

#include <iterator>

FarmExtensionManager::FarmExtensionManager(Preferences& preferences)
    : ExtensionList(preferences, storageKey, builtIns()) {}

const std::vector<MivoExtension>& FarmExtensionManager::builtIns() {
    return farmExtensionCatalogue();
}

FarmExtensionManager::ImportResult FarmExtensionManager::importFromURL(const std::string& path) {
    auto package = ExtensionCoding::readPackageFile(path);
    if (auto* error = std::get_if<ExtensionCoding::PackageError>(&package))
        return {ImportResult::Outcome::unreadable, error->description};
    bool added = install(std::get<MivoExtension>(package));
    return {added ? ImportResult::Outcome::installed : ImportResult::Outcome::alreadyInstalled, {}};
}

std::vector<UserScript> FarmExtensionManager::userScripts(const std::set<std::string>& disabled) const {
    std::vector<UserScript> scripts;
    for (const auto& extension : extensions()) {
        if (!extension.isEnabled || disabled.contains(extension.id))
            continue;
        // Guarded, so a second run in the same document adds no second style element.
        auto made = ExtensionManager::pageScripts(extension, true, styleIdPrefix);
        scripts.insert(scripts.end(), std::make_move_iterator(made.begin()),
                       std::make_move_iterator(made.end()));
    }
    return scripts;
}

void FarmExtensionManager::apply(UserContent& content, const std::set<std::string>& disabled) const {
    for (const auto& script : userScripts(disabled))
        content.addScript(script);
}
