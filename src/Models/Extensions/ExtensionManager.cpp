#include "Models/Extensions/ExtensionManager.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Platform/GObjectPtr.h"
#include "Platform/ScriptLiteral.h"

#include <webkit/webkit.h>

#include <algorithm>

namespace {
// A record dropped from the catalogue; stored copies of it are not loaded.
const char* const kRetiredId = "mivo.ext.stickynotes";

bool runsByItself(const MivoExtension& extension) {
    return extension.isEnabled && extension.runAt != MivoExtension::RunAt::onDemand;
}
} // namespace

ExtensionManager::ExtensionManager(Preferences& preferences) : m_store(preferences, storageKey) {
    load();
}

ExtensionManager& ExtensionManager::shared() {
    static ExtensionManager manager(Preferences::standard());
    return manager;
}

void ExtensionManager::load() {
    auto stored = m_store.read();
    if (!stored) {
        m_extensions = MivoExtension::builtIns();
        save();
        return;
    }
    auto decoded = ExtensionCoding::decodeList(*stored);
    if (!decoded) {
        // Kept aside by the first save, never lost.
        m_store.markUnreadable(std::move(*stored));
        m_extensions = MivoExtension::builtIns();
        return;
    }
    std::erase_if(*decoded, [](const MivoExtension& extension) { return extension.id == kRetiredId; });
    m_extensions = std::move(*decoded);
}

void ExtensionManager::save() {
    if (auto bytes = ExtensionCoding::encodeList(m_extensions))
        m_store.write(*bytes);
}

MivoExtension* ExtensionManager::find(const std::string& id) {
    auto it = std::find_if(m_extensions.begin(), m_extensions.end(),
                           [&](const MivoExtension& extension) { return extension.id == id; });
    return it == m_extensions.end() ? nullptr : &*it;
}

int ExtensionManager::enabledCount() const {
    return static_cast<int>(
        std::count_if(m_extensions.begin(), m_extensions.end(),
                      [](const MivoExtension& extension) { return extension.isEnabled; }));
}

void ExtensionManager::install(const MivoExtension& extension) {
    if (auto* installed = find(extension.id))
        *installed = extension;
    else
        m_extensions.push_back(extension);
    save();
    changed.emit();
}

void ExtensionManager::uninstall(const std::string& id) {
    std::erase_if(m_extensions, [&](const MivoExtension& extension) { return extension.id == id; });
    save();
    changed.emit();
}

void ExtensionManager::toggleEnabled(const std::string& id) {
    auto* extension = find(id);
    if (!extension)
        return;
    extension->isEnabled = !extension->isEnabled;
    save();
    changed.emit();
}

void ExtensionManager::togglePinned(const std::string& id) {
    auto* extension = find(id);
    if (!extension)
        return;
    extension->isPinned = !extension->isPinned.value_or(false);
    save();
    changed.emit();
}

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

void ExtensionManager::apply(WebKitUserContentManager* contentManager) {
    for (const auto& extension : m_extensions) {
        if (!runsByItself(extension))
            continue;
        auto time = extension.runAt == MivoExtension::RunAt::documentStart
                        ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                        : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
        auto add = [&](const std::string& source) {
            WebKitUserScript* script = webkit_user_script_new(
                source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, time, nullptr, nullptr);
            webkit_user_content_manager_add_script(contentManager, script);
            webkit_user_script_unref(script);
        };
        if (extension.js)
            add(*extension.js);
        if (auto style = styleScript(extension, false); !style.empty())
            add(style);
    }
}

std::string ExtensionManager::fingerprint() const {
    // A digest of exactly what apply() would add, so a re-imported package with the same version
    // still tells old web views apart.
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    for (const auto& extension : m_extensions) {
        if (!runsByItself(extension))
            continue;
        for (const std::string& part :
             {extension.id, std::string(runAtText(extension.runAt)), extension.js.value_or(std::string()),
              styleScript(extension, false)}) {
            std::string sized = std::to_string(part.size()) + ":";
            g_checksum_update(checksum, reinterpret_cast<const guchar*>(sized.data()), sized.size());
            g_checksum_update(checksum, reinterpret_cast<const guchar*>(part.data()), part.size());
        }
    }
    std::string digest = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return "extensions:" + digest;
}

void ExtensionManager::execute(const MivoExtension& extension, WebKitWebView* webView) const {
    if (!webView)
        return;
    if (auto style = styleScript(extension, true); !style.empty())
        webkit_web_view_evaluate_javascript(webView, style.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                            nullptr);
    if (extension.js)
        webkit_web_view_evaluate_javascript(webView, extension.js->c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
}
