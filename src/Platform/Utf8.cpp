/*
 * Returns valid text unchanged and has GLib repair the rest; empty text skips validation, as its
 * data pointer may be null.
 */
#include "Platform/Utf8.h"

#include "Platform/GOwned.h"

#include <glib.h>

namespace Utf8 {

std::string makeValid(std::string_view text) {
    if (text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::string(text);
    return takeText(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

} // namespace Utf8
