#include "Platform/Utf8.h"

#include <glib.h>

namespace Utf8 {

std::string makeValid(std::string_view text) {
    if (text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

} // namespace Utf8
