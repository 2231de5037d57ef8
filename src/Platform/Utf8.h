#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

// The text itself when it is valid UTF-8; otherwise a copy in which every invalid sequence (and
// every NUL byte) is replaced by U+FFFD, so text that reaches a stored list can always be encoded.
std::string makeValid(std::string_view text);

// makeValid's text cut to its first `maxCharacters` characters, on a character boundary. The work
// is bounded by the cut, however long the text.
std::string validPrefix(std::string_view text, std::size_t maxCharacters);

} // namespace Utf8
