#include "Models/Extensions/PinnedExtensions.h"

std::vector<MivoExtension> pinnedExtensions(const std::vector<MivoExtension>& extensions) {
    std::vector<MivoExtension> pinned;
    for (const auto& extension : extensions)
        if (extension.isPinned.value_or(false) && extension.runAt == MivoExtension::RunAt::onDemand)
            pinned.push_back(extension);
    return pinned;
}
