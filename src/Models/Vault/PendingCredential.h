#pragma once

#include "Platform/Uuid.h"

#include <string>

// A login captured in a page, awaiting the user's Save or Skip. Never stored.
struct PendingCredential {
    // The space of the tab where it was captured.
    Uuid profileID;
    // The host as the page reported it.
    std::string domain;
    std::string username;
    std::string password;

    bool operator==(const PendingCredential&) const = default;
};
