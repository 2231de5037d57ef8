#pragma once

#include "Models/Browsing/UserContentSource.h"
#include "Models/Extensions/ExtensionList.h"

#include <string>
#include <vector>

class BrowserTab;

// The installed browser extensions: their stored list, put into every new web view (enabled
// ones that run by themselves) and run on demand in a tab.
class ExtensionManager final : public ExtensionList, public UserContentSource {
public:
    inline static const std::string storageKey = "MivoInstalledExtensions";

    explicit ExtensionManager(Preferences& preferences);

    // The scripts and styles of every enabled extension that runs at document start or end.
    void apply(UserContent& content) override;
    std::string fingerprint() const override;
    // Runs the extension's style and then its script in the main frame of the tab's page now.
    void execute(const MivoExtension& extension, BrowserTab& tab) const;

    // The style elements of the browser's extensions; the farm's own use another prefix.
    inline static const std::string styleIdPrefix = "__mivo_ext_";
    // The script that puts the style sheet into a page, once per page when guarded.
    static std::string styleScript(const MivoExtension& extension, bool guarded,
                                   const std::string& idPrefix = styleIdPrefix);
    static std::string styleElementId(const std::string& extensionId,
                                      const std::string& idPrefix = styleIdPrefix);
    // The extension's script and then its style (guarded when asked), for every frame of a new
    // page at the extension's time; on-demand records run at document end.
    static std::vector<UserScript> pageScripts(const MivoExtension& extension, bool guardedStyle,
                                               const std::string& idPrefix = styleIdPrefix);
};
