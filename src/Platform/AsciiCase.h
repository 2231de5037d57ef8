#pragma once

#include <string>
#include <string_view>

// The text with ASCII letters in lower case and every other byte as it was: the case rule of
// schemes, host names and header values.
std::string asciiLowercase(std::string_view text);
