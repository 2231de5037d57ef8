/*
 * Parses a colour text in two stages: the prefix chooses the hexadecimal or the rgb reader, then
 * parseColor drops results too near black or white. The text is trimmed and lowercased first, so
 * the prefix tests need only one spelling. Both readers scale 0 to 255 down to 0 to 1 and set
 * alpha to 1, so a transparency in the text is not carried over.
 */
#include "Models/Browsing/ThemeColor.h"

#include "Platform/AsciiCase.h"

#include <glib.h>

#include <vector>

namespace {
std::string trimmedLower(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && g_ascii_isspace(text[begin]))
        ++begin;
    while (end > begin && g_ascii_isspace(text[end - 1]))
        --end;
    return asciiLowercase(std::string_view(text).substr(begin, end - begin));
}

// Like a scanner: as many hexadecimal digits as can be read from the start, 0 when none can.
unsigned long scanHex(const std::string& digits) {
    unsigned long value = 0;
    for (char c : digits) {
        int digit = g_ascii_xdigit_value(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    return value;
}

std::optional<RgbaColor> fromHex(std::string digits) {
    // Each short digit is doubled: "1af" becomes "11aaff".
    if (digits.size() == 3)
        digits = std::string{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6)
        return std::nullopt;
    unsigned long value = scanHex(digits);
    return RgbaColor{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
                     1.0};
}

std::optional<RgbaColor> fromRgb(const std::string& text) {
    std::vector<double> numbers;
    std::string piece;
    // The loop runs one step past the end so that a number standing last is stored too, even
    // without a closing bracket.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && g_ascii_isdigit(text[i])) {
            piece += text[i];
            continue;
        }
        // Pieces too long to be a whole number are not read.
        if (!piece.empty() && piece.size() < 10)
            numbers.push_back(std::stod(piece));
        piece.clear();
    }
    // Only the first three numbers count: "rgba(10, 20, 30, 0.5)" yields 10, 20, 30, 0 and 5, and
    // the last two are ignored.
    if (numbers.size() < 3)
        return std::nullopt;
    return RgbaColor{numbers[0] / 255.0, numbers[1] / 255.0, numbers[2] / 255.0, 1.0};
}
} // namespace

std::optional<RgbaColor> parseColor(const std::string& text) {
    std::string colour = trimmedLower(text);
    std::optional<RgbaColor> result;
    if (colour.starts_with("#"))
        result = fromHex(colour.substr(1));
    else if (colour.starts_with("rgb"))
        result = fromRgb(colour);
    if (!result)
        return std::nullopt;
    // The limit is on the sum of the components: "#0c0c0c" adds up to about 0.141 and is refused,
    // "#0d0d0d" to about 0.153 and passes.
    if (result->red + result->green + result->blue < 0.15)
        return std::nullopt;
    // All three must be high: "#e6e6e6" (about 0.902 each) is refused, but bright yellow "#ffff00"
    // passes because its blue is 0.
    if (result->red > 0.9 && result->green > 0.9 && result->blue > 0.9)
        return std::nullopt;
    return result;
}
