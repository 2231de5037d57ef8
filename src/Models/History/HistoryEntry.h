#pragma once

#include "Platform/Clock.h"
#include "Platform/Uuid.h"

#include <string>

// One visited page of a space's history.
struct HistoryEntry {
    Uuid id;
    // The absolute address as the web view reported it.
    std::string url;
    // Empty when the page had none.
    std::string title;
    Date timestamp = 0;

    bool operator==(const HistoryEntry&) const = default;
};
