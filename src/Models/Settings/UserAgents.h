#pragma once

#include <string>

// The user agent of the "Default" space made at first start, and of the custom-agent setting
// until the user types one.
inline const std::string kDefaultDesktopUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.4 "
    "Safari/605.1.15";

// Follows the engine's own agent when no custom agent is set.
inline const char* const kApplicationName = "MivoBrowser";
