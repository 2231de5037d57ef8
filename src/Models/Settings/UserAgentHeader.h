#pragma once

#include <cstddef>
#include <string_view>

namespace UserAgentLimits {
// Comments nested deeper are refused: the engine checks them by recursion and runs out of stack
// on deep ones, while real agents nest two or three deep.
inline constexpr std::size_t commentDepth = 16;
} // namespace UserAgentLimits

// Whether the text is a User-Agent header value the engine takes, in printable ASCII alone:
//   User-Agent = product *( [blanks] ( product / comment ) )
//   product = token [ "/" token ]
//   comment = "(" *( ctext / "\" character / comment ) ")"
// with comments nested at most `UserAgentLimits::commentDepth` deep.
bool isUserAgentHeader(std::string_view text);
