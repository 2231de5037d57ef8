#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// The text itself when it is valid UTF-8; otherwise a copy in which every invalid sequence (and
// every NUL byte) is replaced by U+FFFD, so text that reaches a stored list can always be encoded.
std::string makeValid(std::string_view text);

} // namespace Utf8
