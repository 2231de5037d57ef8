#pragma once

#include "Models/Extensions/MivoExtension.h"

#include <vector>

// The extensions that get a button in the tab strip, in list order: pinned and run on demand,
// whether enabled or not.
std::vector<MivoExtension> pinnedExtensions(const std::vector<MivoExtension>& extensions);
