#pragma once

#include <cstddef>
#include <optional>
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

// A user agent as it can go out in the User-Agent header: each run of control characters (line
// breaks, tabs, C1) one blank, since a pasted agent often holds line ends, and no blanks at either
// end. Empty when nothing is left. None when what is left still cannot be sent, which the engine
// would refuse and replace with its own: anything but printable ASCII, or text outside the
// header's grammar (products such as "Name/1.0", and comments in parentheses, after a product),
// or comments nested too deep.
std::optional<std::string> sendableUserAgent(std::string_view text);

// The agent a text sends: its sendable form; the default desktop agent when it cannot be sent;
// none when nothing is left of it (an empty agent, which sets nothing).
std::optional<std::string> userAgentToSend(std::string_view text);
