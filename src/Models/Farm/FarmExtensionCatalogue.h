#pragma once

#include "Models/Extensions/MivoExtension.h"

#include <vector>

// The five automation extensions the phone farm ships with, in catalogue order, all switched off.
const std::vector<MivoExtension>& farmExtensionCatalogue();
