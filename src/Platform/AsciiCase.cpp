/*
 * Lowers a copy byte by byte with GLib's ASCII function, whatever the locale.
 */
#include "Platform/AsciiCase.h"

#include <glib.h>

std::string asciiLowercase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = g_ascii_tolower(c);
    return result;
}
