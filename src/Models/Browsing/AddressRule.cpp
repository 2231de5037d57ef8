/*
 * Turns typed text into something loadable in one pass through addressFor: trimmed cleans the
 * ends, the shape of what is left picks an address or a search, and Url::parse has the last word.
 * A search joins searchPrefix with encodeQueryValue. Nothing here keeps state, so calls may come
 * in any order.
 */
#include "Models/Browsing/AddressRule.h"

#include "Models/Browsing/StartPage.h"
#include "Platform/GOwned.h"

#include <glib.h>

namespace AddressRule {
namespace {
bool isBlank(gunichar c) {
    // GLib does not count U+0085 (next line) as a space, so it is added by hand.
    return g_unichar_isspace(c) || c == 0x85;
}
} // namespace

std::optional<std::string> trimmed(const std::string& text) {
    // The walks below step by whole characters and rely on valid UTF-8, so this check must come
    // first.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && isBlank(g_utf8_get_char(begin)))
        begin = g_utf8_next_char(begin);
    // Text of blanks alone has already brought begin up to end, so this loop is skipped and an
    // empty string results, not none.
    while (end > begin) {
        const char* last = g_utf8_find_prev_char(begin, end);
        if (!isBlank(g_utf8_get_char(last)))
            break;
        end = last;
    }
    return std::string(begin, end);
}

namespace {
// The URL parser refuses ASCII controls; these are the rest that must never reach a load.
bool holdsControlCharacter(const std::string& text) {
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        switch (g_unichar_type(g_utf8_get_char(p))) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            return true;
        default:
            break;
        }
    }
    return false;
}
} // namespace

std::string searchPrefix(SearchEngine engine) {
    switch (engine) {
    case SearchEngine::google:
        return "https://" + startPageUrl().host() + "/search?q=";
    case SearchEngine::duckduckgo:
        return "https://duckduckgo.com/?q=";
    case SearchEngine::bing:
        return "https://www.bing.com/search?q=";
    case SearchEngine::startpage:
        return "https://www.startpage.com/do/search?q=";
    }
    // Reached only by a value outside the enumerators; the second call returns at once from the
    // google case.
    return searchPrefix(SearchEngine::google);
}

std::string encodeQueryValue(const std::string& text) {
    // No extra characters are exempted from escaping: "a&b" becomes "a%26b" and a space "%20".
    return takeText(g_uri_escape_bytes(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
}

std::optional<Url> addressFor(const std::string& text, SearchEngine engine) {
    auto query = trimmed(text);
    if (!query || query->empty())
        return std::nullopt;
    std::string address;
    if (query->starts_with("http://") || query->starts_with("https://"))
        address = *query;
    else if (query->find('.') != std::string::npos && query->find(' ') == std::string::npos)
        address = "https://" + *query;
    else
        return Url::parse(searchPrefix(engine) + encodeQueryValue(*query));
    // Searches have returned by now: in them a control character is already percent-encoded and
    // does no harm to the address.
    if (holdsControlCharacter(address))
        return std::nullopt;
    return Url::parse(address);
}

} // namespace AddressRule
