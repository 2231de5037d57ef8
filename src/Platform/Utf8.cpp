#include "Platform/Utf8.h"

#include "Platform/GOwned.h"

#include <glib.h>

namespace Utf8 {

std::string makeValid(std::string_view text) {
    if (text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::string(text);
    return takeText(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string validPrefix(std::string_view text, std::size_t maxCharacters) {
    // A character takes at most four bytes, and so does each invalid byte once replaced: the
    // first characters lie in the first 4 * maxCharacters bytes.
    if (text.size() > 4 * maxCharacters) {
        std::size_t cut = 4 * maxCharacters;
        // Not inside a character: continuation bytes belong to the one before the cut.
        for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
             ++back)
            --cut;
        text = text.substr(0, cut);
    }
    std::string valid = makeValid(text);
    const char* start = valid.c_str();
    const char* end = start + valid.size();
    const char* at = start;
    for (std::size_t count = 0; count < maxCharacters && at < end; ++count)
        at = g_utf8_next_char(at);
    valid.resize(static_cast<std::size_t>(at - start));
    return valid;
}

} // namespace Utf8
