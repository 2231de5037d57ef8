#pragma once

#include "Platform/Url.h"
#include "Platform/Uuid.h"

#include <string>

// A pop-up a page asked for, parked on its tab until the user answers.
struct PopupRequest {
    Uuid id;
    Url url;
    // What the user is shown: the host, or the whole address when there is none.
    std::string host;
};
