#pragma once

#include "Models/Extensions/MivoExtension.h"

#include <optional>
#include <string>
#include <vector>

// What the user is asked before an imported package is installed: which extension it is and
// what it carries, and, when its id is already installed, which record it replaces.
struct PackageSummary {
    std::string question;
    // "by <author>" and "<id> · v<version>".
    std::string author;
    std::string identity;
    // One line per thing it carries, script first.
    std::vector<std::string> carries;
    // The label of the button that installs it.
    std::string confirm;

    // `installed` is the record with the package's id, when there is one. On-demand scripts run
    // from their button in the browser, on every page in the farm.
    static PackageSummary of(const MivoExtension& package, const MivoExtension* installed,
                             bool onDemandRunsOnEveryPage);
};
