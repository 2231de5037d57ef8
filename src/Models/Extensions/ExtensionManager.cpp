#include "Models/Extensions/ExtensionManager.h"

#include "Models/Browsing/BrowserTab.h"
#include "Platform/GOwned.h"
#include "Platform/ScriptLiteral.h"

#include <glib.h>

#include <algorithm>

namespace {
// A record dropped from the catalogue; stored copies of it are not loaded.
const char* const kRetiredId = "mivo.ext.stickynotes";

bool runsByItself(const MivoExtension& extension) {
    return extension.isEnabled && extension.runAt != MivoExtension::RunAt::onDemand;
}
} // namespace

ExtensionManager::ExtensionManager(Preferences& preferences)
    : ExtensionList(preferences, storageKey, MivoExtension::builtIns(), {kRetiredId}) {}

std::string ExtensionManager::styleElementId(const std::string& extensionId, const std::string& idPrefix) {
    std::string id = extensionId;
    std::replace(id.begin(), id.end(), '.', '_');
    return idPrefix + id + "__";
}

std::string ExtensionManager::styleScript(const MivoExtension& extension, bool guarded,
                                          const std::string& idPrefix) {
    if (!extension.css)
        return {};
    auto id = scriptLiteral(styleElementId(extension.id, idPrefix));
    auto css = scriptLiteral(*extension.css);
    if (!id || !css)
        return {};
    // At document start a page has no head yet, so the root element takes the style then.
    std::string body = "var s=document.createElement('style');s.id=" + *id + ";s.textContent=" + *css +
                       ";(document.head||document.documentElement).appendChild(s);";
    if (guarded)
        body = "if(!document.getElementById(" + *id + ")){" + body + "}";
    return "(function(){" + body + "})();";
}

std::vector<UserScript> ExtensionManager::pageScripts(const MivoExtension& extension, bool guardedStyle,
                                                      const std::string& idPrefix) {
    auto time = extension.runAt == MivoExtension::RunAt::documentStart ? UserScript::Time::documentStart
                                                                       : UserScript::Time::documentEnd;
    std::vector<UserScript> scripts;
    if (extension.js)
        scripts.push_back({*extension.js, time, true, ""});
    if (auto style = styleScript(extension, guardedStyle, idPrefix); !style.empty())
        scripts.push_back({std::move(style), time, true, ""});
    return scripts;
}

void ExtensionManager::apply(UserContent& content) {
    for (const auto& extension : extensions())
        if (runsByItself(extension))
            for (const auto& script : pageScripts(extension, false))
                content.addScript(script);
}

std::string ExtensionManager::fingerprint() const {
    // A digest of exactly what apply() would add, so a re-imported package with the same version
    // still tells old web views apart.
    GOwned<GChecksum, g_checksum_free> checksum(g_checksum_new(G_CHECKSUM_SHA256));
    for (const auto& extension : extensions()) {
        if (!runsByItself(extension))
            continue;
        for (const std::string& part :
             {extension.id, std::string(runAtText(extension.runAt)), extension.js.value_or(std::string()),
              styleScript(extension, false)}) {
            std::string sized = std::to_string(part.size()) + ":";
            g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(sized.data()), sized.size());
            g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(part.data()), part.size());
        }
    }
    return std::string("extensions:") + g_checksum_get_string(checksum.get());
}

void ExtensionManager::execute(const MivoExtension& extension, BrowserTab& tab) const {
    if (auto style = styleScript(extension, true); !style.empty())
        tab.evaluate(style);
    if (extension.js)
        tab.evaluate(*extension.js);
}
