#pragma once

#include "Models/Settings/SearchEngine.h"
#include "Platform/Url.h"

#include <optional>
#include <string>

// What a typed text in an address field stands for. Plain logic, shared by every field that
// takes an address or a search.
namespace AddressRule {

// The address for the text, trimmed of white space at both ends: an "http://" or "https://"
// text as it is; a text with a full stop and no space with "https://" in front; anything else
// a search on the engine. None (load nothing) for a blank text, an address holding a control or
// line-separator character, and one that does not parse.
std::optional<Url> addressFor(const std::string& text, SearchEngine engine);

// The text without white space and line breaks of any script at both ends; none when it is not
// UTF-8 (a NUL byte included).
std::optional<std::string> trimmed(const std::string& text);

// The search address of the engine, to be followed by the encoded query. The default engine
// searches on the host of the start page.
std::string searchPrefix(SearchEngine engine);

// The text as the value of a query parameter: every byte but ASCII letters, digits and "-._~"
// percent-encoded, so "&", "=", "+" and "#" arrive as typed.
std::string encodeQueryValue(const std::string& text);

} // namespace AddressRule
