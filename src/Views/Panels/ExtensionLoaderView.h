#pragma once

#include "Views/Panels/ExtensionPanel.h"

class ExtensionManager;

// The browser's extensions panel, on the installed browser extensions: on-demand ones are
// pinned to the tab strip, and a package whose id is installed replaces it when confirmed.
class ExtensionLoaderView : public ExtensionPanel {
public:
    static constexpr const char* windowTitle = "Mivo Extensions";

    explicit ExtensionLoaderView(ExtensionManager& extensions);
};
