#include "Models/Spaces/NameRule.h"

#include <glib.h>

namespace {
bool isWhiteSpace(gunichar c) {
    // GLib's set lacks the vertical tab and the next-line control.
    return g_unichar_isspace(c) || c == 0x0B || c == 0x85;
}

// The length of the character at the start, when it is a valid one that is white space.
std::size_t leadingSpace(std::string_view text) {
    gunichar c = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) || !isWhiteSpace(c))
        return 0;
    return static_cast<std::size_t>(g_utf8_next_char(text.data()) - text.data());
}
} // namespace

std::optional<std::string> acceptedName(std::string_view typed) {
    while (!typed.empty()) {
        std::size_t length = leadingSpace(typed);
        if (length == 0)
            break;
        typed.remove_prefix(length);
    }
    // From the end: the start of the last character is the last byte that continues none.
    while (!typed.empty()) {
        std::size_t start = typed.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(typed[start]) & 0xC0) == 0x80)
            --start;
        std::string_view last = typed.substr(start);
        if (leadingSpace(last) != last.size())
            break;
        typed.remove_suffix(last.size());
    }
    if (typed.empty())
        return std::nullopt;
    return std::string(typed);
}
