#pragma once

#include "Models/PageUserScript.h"

#include <vector>

struct _WebKitUserContentManager;

// Adds the model's scripts, in order, to a web view's content manager, each for all frames.
void addUserScripts(_WebKitUserContentManager* contentManager, const std::vector<PageUserScript>& scripts);
