/*
 * Chooses and orders the logins to show, and turns passwords and domains into what a row may
 * display. Listing filters by space first, then by text, then sorts. Masks and badges rest on one
 * table of cursor positions from Pango, built from text already made valid UTF-8, since the
 * offsets are found by stepping from character to character.
 */
#include "Views/Panels/VaultListing.h"

#include "Platform/GOwned.h"
#include "Platform/Utf8.h"
#include "Views/Panels/TextSearch.h"

#include <pango/pango.h>

#include <algorithm>
#include <memory>

namespace VaultListing {
namespace {
// The byte offsets where each user-perceived character of the text begins, and its end.
std::vector<std::size_t> characterBounds(const std::string& text) {
    std::vector<std::size_t> bounds;
    if (text.empty())
        return bounds;
    glong characters = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
    // Pango wants one attribute more than there are characters, for the position after the last:
    // "abc" needs 4.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(characters) + 1);
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                        attributes.data(), static_cast<int>(attributes.size()));
    const char* position = text.c_str();
    for (glong i = 0; i <= characters; ++i) {
        if (attributes[static_cast<std::size_t>(i)].is_cursor_position)
            bounds.push_back(static_cast<std::size_t>(position - text.c_str()));
        if (i < characters)
            position = g_utf8_next_char(position);
    }
    return bounds;
}
} // namespace

std::vector<SavedCredential> displayed(const std::vector<SavedCredential>& credentials,
                                       const std::optional<Uuid>& profileID, const std::string& search) {
    TextSearch needle(search);
    std::vector<SavedCredential> shown;
    for (const auto& login : credentials) {
        if (profileID && login.profileID != *profileID)
            continue;
        // A login whose domain fails may still pass on its user name.
        if (!search.empty() && !needle.isIn(login.domain) && !needle.isIn(login.username))
            continue;
        shown.push_back(login);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const SavedCredential& a, const SavedCredential& b) {
        return a.dateAdded > b.dateAdded;
    });
    return shown;
}

// For "ab" the bounds are 0, 1 and 2, which gives 2.
std::size_t perceivedLength(const std::string& text) {
    std::string valid = Utf8::makeValid(text);
    auto bounds = characterBounds(valid);
    // The start of the text is a bound of no character.
    return bounds.empty() ? 0 : bounds.size() - 1;
}

std::string mask(const std::string& password) {
    std::string bullets;
    // A password of 4 characters gives 4 bullets, one of 25 gives 10.
    for (std::size_t i = 0, n = std::min<std::size_t>(perceivedLength(password), 10); i < n; ++i)
        bullets += "\u2022";
    return bullets;
}

std::string badge(const std::string& domain) {
    std::string valid = Utf8::makeValid(domain);
    auto bounds = characterBounds(valid);
    // One whole character needs two bounds, its start and its end.
    if (bounds.size() < 2)
        return {};
    std::string first = valid.substr(0, bounds[1]);
    return takeText(g_utf8_strup(first.c_str(), static_cast<gssize>(first.size())));
}

} // namespace VaultListing
