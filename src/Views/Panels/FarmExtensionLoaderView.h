#pragma once

#include "Views/Panels/ExtensionPanel.h"

class FarmExtensionManager;

// The phone farm's extensions panel, on the farm's own list: every row has a switch, and a
// package whose id is installed is refused, the installed one kept.
class FarmExtensionLoaderView : public ExtensionPanel {
public:
    static constexpr const char* windowTitle = "Farm Extensions";

    explicit FarmExtensionLoaderView(FarmExtensionManager& extensions);
};
