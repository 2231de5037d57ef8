#pragma once

#include "Platform/Url.h"

#include <string>

// The start page: the home page of the web search service, shown by every new tab and stored for
// a tab that has no address. A build setting.
inline const std::string kStartPageAddress = MIVO_START_PAGE;

inline const Url& startPageUrl() {
    static const Url url = *Url::parse(kStartPageAddress);
    return url;
}
