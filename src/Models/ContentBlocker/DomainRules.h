#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The content blocker's domain list: the domains of a hosts-file text ("0.0.0.0 <domain>" lines)
// and the engine rule text that blocks them.
namespace DomainRules {

inline constexpr std::size_t kMaxDomains = 49'900;

// The listed domains in file order, at most kMaxDomains. A domain that cannot be written as a
// plain ASCII pattern (an IDN name that does not convert, a control character) is skipped, so one
// bad line never spoils the list. The text must be valid UTF-8.
std::vector<std::string> parseHostsList(std::string_view text);

// A JSON array with one block rule per domain; each pattern matches an address whose host is the
// domain or a subdomain of it, and nothing else.
std::string ruleText(const std::vector<std::string>& domains);

// The domain as a pattern matching exactly its text: every metacharacter escaped.
std::string literalPattern(std::string_view domain);

} // namespace DomainRules
