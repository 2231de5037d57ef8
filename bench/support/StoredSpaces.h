#pragma once

#include "Platform/AppDirs.h"

#include <string>
#include <vector>

// What a browser used before keeps in its home, written beforehand through the browser's own
// storage code, so that a start on that home restores it.

// Awake spaces, one per list of addresses, each with a saved tab per address (the first one
// active). False when the list could not be stored.
bool storeSpaces(const AppDirs& dirs, const std::vector<std::vector<std::string>>& tabAddresses);
// A content-blocker hosts list fetched a moment ago, so the start reads it from the cache and
// asks no outside host for one.
bool storeFreshBlocklist(const AppDirs& dirs);
