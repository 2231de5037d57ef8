#include "Models/Extensions/ExtensionList.h"

#include "Models/Extensions/ExtensionCoding.h"

#include <algorithm>

ExtensionList::ExtensionList(Preferences& preferences, std::string storageKey,
                             const std::vector<MivoExtension>& defaults,
                             const std::set<std::string>& retiredIds)
    : m_store(preferences, std::move(storageKey)) {
    // An unreadable list is kept aside by the first save, never lost.
    auto loaded = m_store.load(ExtensionCoding::decodeList);
    if (!loaded.value) {
        m_extensions = defaults;
        if (loaded.found == StoredList::Found::nothing)
            save();
        return;
    }
    std::erase_if(*loaded.value,
                  [&](const MivoExtension& extension) { return retiredIds.contains(extension.id); });
    m_extensions = std::move(*loaded.value);
}

void ExtensionList::save() {
    if (auto bytes = ExtensionCoding::encodeList(m_extensions))
        m_store.write(*bytes);
}

MivoExtension* ExtensionList::find(const std::string& id) {
    auto it = std::find_if(m_extensions.begin(), m_extensions.end(),
                           [&](const MivoExtension& extension) { return extension.id == id; });
    return it == m_extensions.end() ? nullptr : &*it;
}

int ExtensionList::enabledCount() const {
    return static_cast<int>(
        std::count_if(m_extensions.begin(), m_extensions.end(),
                      [](const MivoExtension& extension) { return extension.isEnabled; }));
}

void ExtensionList::install(const MivoExtension& extension) {
    if (auto* installed = find(extension.id))
        *installed = extension;
    else
        m_extensions.push_back(extension);
    save();
    changed.emit();
}

bool ExtensionList::installNew(const MivoExtension& extension) {
    if (find(extension.id))
        return false;
    m_extensions.push_back(extension);
    save();
    changed.emit();
    return true;
}

void ExtensionList::uninstall(const std::string& id) {
    std::erase_if(m_extensions, [&](const MivoExtension& extension) { return extension.id == id; });
    save();
    changed.emit();
}

void ExtensionList::toggleEnabled(const std::string& id) {
    auto* extension = find(id);
    if (!extension)
        return;
    extension->isEnabled = !extension->isEnabled;
    save();
    changed.emit();
}

void ExtensionList::togglePinned(const std::string& id) {
    auto* extension = find(id);
    if (!extension)
        return;
    extension->isPinned = !extension->isPinned.value_or(false);
    save();
    changed.emit();
}
