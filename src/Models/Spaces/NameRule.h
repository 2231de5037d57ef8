#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a typed name of a space or a group becomes: the text without the white space at either
// end (blanks, tabs, line breaks, the other Unicode spaces), or none when nothing else is left. A
// name of blanks or line breaks would show as an empty row that cannot be told from another.
std::optional<std::string> acceptedName(std::string_view typed);
