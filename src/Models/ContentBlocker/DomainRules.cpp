#include "Models/ContentBlocker/DomainRules.h"

#include "Platform/GOwned.h"

#include <glib.h>

namespace DomainRules {
namespace {
constexpr std::string_view kPrefix = "0.0.0.0 ";
constexpr std::string_view kNullAddress = "0.0.0.0";

// Length of the line break starting at i (line feed, carriage return, vertical tab, form feed,
// NEL, line and paragraph separators), or 0.
std::size_t lineBreakAt(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return 1;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85)
        return 2;
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
        unsigned char d = static_cast<unsigned char>(text[i + 2]);
        if (d == 0xA8 || d == 0xA9)
            return 3;
    }
    return 0;
}

// Length of the blank (tab or a Unicode space separator) starting at i, or 0.
std::size_t blankAt(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    unsigned c = byte(i);
    if (c == ' ' || c == '\t')
        return 1;
    if (c == 0xC2 && byte(i + 1) == 0xA0)
        return 2;
    if (c == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80)
        return 3;
    if (c == 0xE2 && byte(i + 1) == 0x80 &&
        ((byte(i + 2) >= 0x80 && byte(i + 2) <= 0x8A) || byte(i + 2) == 0xAF))
        return 3;
    if (c == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) == 0x9F)
        return 3;
    if (c == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80)
        return 3;
    return 0;
}

// Trailing blanks end with the bytes of one of the separators above; look back for them.
std::size_t blankEndingAt(std::string_view text, std::size_t end) {
    for (std::size_t length = 1; length <= 3 && length <= end; ++length)
        if (blankAt(text, end - length) == length)
            return length;
    return 0;
}

std::string_view trim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size())
        if (std::size_t n = blankAt(text, start))
            start += n;
        else
            break;
    std::size_t end = text.size();
    while (end > start)
        if (std::size_t n = blankEndingAt(text.substr(0, end), end); n && end - n >= start)
            end -= n;
        else
            break;
    return text.substr(start, end - start);
}

bool isPrintableAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

// The domain as plain ASCII, or none when it has no such form.
bool asciiDomain(std::string_view domain, std::string& out) {
    if (isPrintableAscii(domain)) {
        out.assign(domain);
        return true;
    }
    std::string owned(domain);
    GCharPtr ascii(g_hostname_to_ascii(owned.c_str()));
    if (!ascii)
        return false;
    out = ascii.get();
    return !out.empty() && isPrintableAscii(out);
}

void appendDomainOf(std::string_view line, std::vector<std::string>& domains) {
    line = trim(line);
    if (line.substr(0, kPrefix.size()) != kPrefix)
        return;
    std::string_view rest = line.substr(kPrefix.size());
    if (auto hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    rest = trim(rest);
    // Also catches "0.0.0.0 0.0.0.0" with any spacing.
    if (rest.empty() || rest.substr(0, kNullAddress.size()) == kNullAddress)
        return;
    std::string domain;
    if (asciiDomain(rest, domain))
        domains.push_back(std::move(domain));
}
} // namespace

std::vector<std::string> parseHostsList(std::string_view text) {
    std::vector<std::string> domains;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && domains.size() < kMaxDomains;) {
        if (std::size_t n = lineBreakAt(text, i)) {
            appendDomainOf(text.substr(start, i - start), domains);
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size() && domains.size() < kMaxDomains)
        appendDomainOf(text.substr(start), domains);
    return domains;
}

std::string literalPattern(std::string_view domain) {
    std::string pattern;
    pattern.reserve(domain.size() + 8);
    for (char c : domain) {
        switch (c) {
        case '\\':
        case '.':
        case '*':
        case '+':
        case '?':
        case '^':
        case '$':
        case '|':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
            pattern += '\\';
            break;
        default:
            break;
        }
        pattern += c;
    }
    return pattern;
}

std::string ruleText(const std::vector<std::string>& domains) {
    // Anchored to the host: after the scheme, an optional run of labels ending in a dot, the
    // domain, then the port or the path. A bare pattern would match anywhere in the address, so
    // "t.co" would block "microsoft.com". The engine takes no alternation, hence the optional group.
    static constexpr std::string_view kHead = "{\"trigger\":{\"url-filter\":\"^[^:]+://([^/:]+\\\\.)?";
    static constexpr std::string_view kTail = "[:/]\"},\"action\":{\"type\":\"block\"}}";
    std::string text;
    text.reserve(2 + domains.size() * (kHead.size() + kTail.size() + 32));
    text += '[';
    for (std::size_t i = 0; i < domains.size(); ++i) {
        if (i)
            text += ',';
        text += kHead;
        // Domains are printable ASCII, so the JSON string needs only backslash and quote escapes.
        for (char c : literalPattern(domains[i])) {
            if (c == '\\' || c == '"')
                text += '\\';
            text += c;
        }
        text += kTail;
    }
    text += ']';
    return text;
}

} // namespace DomainRules
