/*
 * Turns stored text into a colour and blends two colours. `hexToColor` repairs the text first,
 * because the helpers step through it as valid UTF-8 without checking; it then trims, counts
 * characters and scans digits, in that order. `mix` is independent of that path.
 */
#include "Views/Kit/Color.h"

#include "Platform/Utf8.h"
#include "Views/Kit/Palette.h"

#include <glib.h>
#include <pango/pango.h>

#include <algorithm>
#include <vector>

namespace {
std::string trimmed(const std::string& text) {
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    while (begin < end && g_unichar_isspace(g_utf8_get_char(begin)))
        begin = g_utf8_next_char(begin);
    // Steps back by whole code points. A text of blanks alone has begin equal to end by now, so
    // this is skipped and the result is empty.
    while (end > begin) {
        const char* last = g_utf8_find_prev_char(begin, end);
        if (!g_unichar_isspace(g_utf8_get_char(last)))
            break;
        end = last;
    }
    return std::string(begin, end);
}

// The text cut into user-perceived characters (grapheme clusters).
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    glong length = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
    // Pango fills one entry per gap between code points, both ends included, hence length + 1.
    // Entry i describes the gap after the i-th code point, which is why the loop starts at 1.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(length) + 1);
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                        attributes.data(), static_cast<int>(attributes.size()));
    const char* start = text.c_str();
    const char* cursor = start;
    for (glong i = 1; i <= length; ++i) {
        cursor = g_utf8_next_char(cursor);
        if (attributes[static_cast<std::size_t>(i)].is_cursor_position) {
            result.emplace_back(start, cursor);
            start = cursor;
        }
    }
    return result;
}

// Reads like a hexadecimal scanner: blanks skipped, an optional 0x, then the longest run of
// digits; 0 when there is none.
unsigned long scanHex(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && g_ascii_isspace(text[at]))
        ++at;
    if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0)
        at += 2;
    unsigned long value = 0;
    for (; at < text.size() && g_ascii_isxdigit(text[at]); ++at)
        value = value * 16 + static_cast<unsigned long>(g_ascii_xdigit_value(text[at]));
    return value;
}
} // namespace

Gdk::RGBA hexToColor(const std::string& text) {
    // Stored texts are UTF-8; any stray byte counts as one unreadable character.
    std::string digits = trimmed(Utf8::makeValid(text));
    if (digits.starts_with("#"))
        digits.erase(0, 1);
    auto glyphs = characters(digits);
    // Short form: each digit is doubled, so "7bf" becomes "77bbff".
    if (glyphs.size() == 3) {
        digits.clear();
        for (const auto& glyph : glyphs)
            digits += glyph + glyph;
    } else if (glyphs.size() != 6) {
        return Palette::systemPurple.rgba();
    }
    // The scan stops at the first character that is no digit: "12zz34" gives 0x12, a blue of 18
    // with no red or green. "7B5CFA" gives 123, 92 and 250 out of 255.
    unsigned long value = scanHex(digits);
    return Gdk::RGBA(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
                     1.0);
}

Gdk::RGBA mix(const Gdk::RGBA& from, const Gdk::RGBA& to, double part) {
    double t = std::clamp(part, 0.0, 1.0);
    double alpha = from.get_alpha() + (to.get_alpha() - from.get_alpha()) * t;
    // Returns early because the channels are divided by alpha below.
    if (alpha <= 0)
        return Gdk::RGBA(0, 0, 0, 0);
    auto channel = [&](double a, double b) {
        // Weighs each channel by its opacity, blends, then divides the blended opacity out. Opaque
        // red halfway to clear black has alpha 0.5 and red (1 - 0.5) / 0.5 = 1, so it stays pure
        // red.
        return (a * from.get_alpha() + (b * to.get_alpha() - a * from.get_alpha()) * t) / alpha;
    };
    return Gdk::RGBA(channel(from.get_red(), to.get_red()), channel(from.get_green(), to.get_green()),
                     channel(from.get_blue(), to.get_blue()), alpha);
}
