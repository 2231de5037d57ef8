#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user agent of the "Default" space made at first start, and of the custom-agent setting
// until the user types one.
inline const std::string kDefaultDesktopUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.4 "
    "Safari/605.1.15";

// The fixed user agent of the phones of the phone farm.
inline const std::string kPhoneUserAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 18_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/18.4 Mobile/15E148 Safari/604.1";

// One user agent a new space can be given: the label it is listed by and the string it sends.
struct UserAgentPreset {
    std::string label;
    std::string ua;
};

// The user agents offered for a new space, in the order they are listed; the "Safari 18 · Mac" and
// "Safari 18 · iPhone" rows are the two agents above.
const std::vector<UserAgentPreset>& userAgentPresets();

// Follows the engine's own agent when no custom agent is set.
inline const char* const kApplicationName = "MivoBrowser";

// The text without its control characters (C0, DEL and C1: line breaks, tabs and the like). A user
// agent is sent as an HTTP header, where a line break would end the header or be refused; a
// pasted agent often ends in one.
std::string withoutControlCharacters(std::string_view text);
