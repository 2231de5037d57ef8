#pragma once

#include "Platform/Clock.h"
#include "Platform/Uuid.h"

#include <string>

// A saved login of one space for one host.
struct SavedCredential {
    Uuid id;
    Uuid profileID;
    // The normalised host the login is for.
    std::string domain;
    // May be empty.
    std::string username;
    std::string password;
    Date dateAdded = 0;

    bool operator==(const SavedCredential&) const = default;
};
