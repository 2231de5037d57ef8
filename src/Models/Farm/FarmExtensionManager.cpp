#include "Models/Farm/FarmExtensionManager.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionCatalogue.h"

#include <algorithm>

FarmExtensionManager::FarmExtensionManager(Preferences& preferences) : m_store(preferences, storageKey) {
    load();
}

const std::vector<MivoExtension>& FarmExtensionManager::builtIns() {
    return farmExtensionCatalogue();
}

void FarmExtensionManager::load() {
    auto stored = m_store.read();
    if (!stored) {
        m_extensions = builtIns();
        save();
        return;
    }
    auto decoded = ExtensionCoding::decodeList(*stored);
    if (!decoded) {
        // The catalogue serves meanwhile; the stored value is kept aside by the first save.
        m_store.markUnreadable(std::move(*stored));
        m_extensions = builtIns();
        return;
    }
    m_extensions = std::move(*decoded);
}

void FarmExtensionManager::save() {
    if (auto bytes = ExtensionCoding::encodeList(m_extensions))
        m_store.write(*bytes);
}

int FarmExtensionManager::enabledCount() const {
    return static_cast<int>(
        std::count_if(m_extensions.begin(), m_extensions.end(),
                      [](const MivoExtension& extension) { return extension.isEnabled; }));
}

bool FarmExtensionManager::install(const MivoExtension& extension) {
    if (std::find(m_extensions.begin(), m_extensions.end(), extension) != m_extensions.end())
        return false;
    m_extensions.push_back(extension);
    save();
    changed.emit();
    return true;
}

void FarmExtensionManager::uninstall(const std::string& id) {
    std::erase_if(m_extensions, [&](const MivoExtension& extension) { return extension.id == id; });
    save();
    changed.emit();
}

void FarmExtensionManager::toggleEnabled(const std::string& id) {
    auto it = std::find_if(m_extensions.begin(), m_extensions.end(),
                           [&](const MivoExtension& extension) { return extension.id == id; });
    if (it == m_extensions.end())
        return;
    it->isEnabled = !it->isEnabled;
    save();
    changed.emit();
}

FarmExtensionManager::ImportResult FarmExtensionManager::importFromURL(const std::string& path) {
    auto package = ExtensionCoding::readPackageFile(path);
    if (auto* error = std::get_if<ExtensionCoding::PackageError>(&package))
        return {ImportResult::Outcome::unreadable, error->description};
    bool added = install(std::get<MivoExtension>(package));
    return {added ? ImportResult::Outcome::installed : ImportResult::Outcome::alreadyInstalled, {}};
}

std::vector<PageUserScript> FarmExtensionManager::userScripts(const std::set<std::string>& disabled) const {
    std::vector<PageUserScript> scripts;
    for (const auto& extension : m_extensions) {
        if (!extension.isEnabled || disabled.contains(extension.id))
            continue;
        auto time = extension.runAt == MivoExtension::RunAt::documentStart
                        ? PageUserScript::Time::documentStart
                        : PageUserScript::Time::documentEnd;
        if (extension.js)
            scripts.push_back({*extension.js, time});
        // Guarded, so a second run in the same document adds no second style element.
        if (auto style = ExtensionManager::styleScript(extension, true, styleIdPrefix); !style.empty())
            scripts.push_back({std::move(style), time});
    }
    return scripts;
}
