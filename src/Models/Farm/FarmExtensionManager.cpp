#include "Models/Farm/FarmExtensionManager.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionCatalogue.h"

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
        auto time = extension.runAt == MivoExtension::RunAt::documentStart ? UserScript::Time::documentStart
                                                                           : UserScript::Time::documentEnd;
        if (extension.js)
            scripts.push_back({*extension.js, time, true, ""});
        // Guarded, so a second run in the same document adds no second style element.
        if (auto style = ExtensionManager::styleScript(extension, true, styleIdPrefix); !style.empty())
            scripts.push_back({std::move(style), time, true, ""});
    }
    return scripts;
}

void FarmExtensionManager::apply(UserContent& content, const std::set<std::string>& disabled) const {
    for (const auto& script : userScripts(disabled))
        content.addScript(script);
}
