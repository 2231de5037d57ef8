#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Models/Browsing/UserContentSource.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <sigc++/sigc++.h>

#include <string>
#include <vector>

struct _WebKitWebView;

// The installed browser extensions, in installation order: stored whole at every change, put into
// every new web view (enabled ones that run by themselves) and run on demand in a tab.
class ExtensionManager final : public UserContentSource {
public:
    inline static const std::string storageKey = "MivoInstalledExtensions";

    explicit ExtensionManager(Preferences& preferences);
    static ExtensionManager& shared();

    const std::vector<MivoExtension>& extensions() const { return m_extensions; }
    int enabledCount() const;

    // Replaces the installed record with the same id where it stands, or appends.
    void install(const MivoExtension& extension);
    // Removes every record with that id.
    void uninstall(const std::string& id);
    void toggleEnabled(const std::string& id);
    void togglePinned(const std::string& id);

    // The scripts and styles of every enabled extension that runs at document start or end.
    void apply(_WebKitUserContentManager* contentManager) override;
    std::string fingerprint() const override;
    // Runs the extension's style and then its script in the web view's main frame now.
    void execute(const MivoExtension& extension, _WebKitWebView* webView) const;

    // The style elements of the browser's extensions; the farm's own use another prefix.
    inline static const std::string styleIdPrefix = "__mivo_ext_";
    // The script that puts the style sheet into a page, once per page when guarded.
    static std::string styleScript(const MivoExtension& extension, bool guarded,
                                   const std::string& idPrefix = styleIdPrefix);
    static std::string styleElementId(const std::string& extensionId,
                                      const std::string& idPrefix = styleIdPrefix);

    // Emitted after the list changes.
    sigc::signal<void()> changed;

private:
    void load();
    void save();
    MivoExtension* find(const std::string& id);

    StoredList m_store;
    std::vector<MivoExtension> m_extensions;
};
