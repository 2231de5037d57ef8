/*
 * Folds the search text once and each searched text at every call by the same steps, so that a
 * plain byte search can decide whether one holds the other.
 */
#include "Views/Panels/TextSearch.h"

#include "Platform/GOwned.h"
#include "Platform/Utf8.h"

#include <glib.h>

namespace {
std::string folded(const std::string& text) {
    std::string valid = Utf8::makeValid(text);
    GCharPtr composed(g_utf8_normalize(valid.c_str(), static_cast<gssize>(valid.size()), G_NORMALIZE_NFC));
    if (!composed)
        return valid;
    return takeText(g_utf8_casefold(composed.get(), -1));
}
} // namespace

TextSearch::TextSearch(const std::string& text) : m_folded(folded(text)) {}

bool TextSearch::isIn(const std::string& text) const {
    return folded(text).find(m_folded) != std::string::npos;
}
