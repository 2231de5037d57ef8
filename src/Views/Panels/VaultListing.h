#pragma once

#include "Models/Vault/SavedCredential.h"

#include <optional>
#include <string>
#include <vector>

// What the vault panel lists and how a login's row writes it.
namespace VaultListing {

// The logins shown: those of the space when one is given, whose domain or else user name holds
// the search text ignoring case (the password is never searched; the text is used as typed),
// newest first, logins saved at the same moment in their stored order.
std::vector<SavedCredential> displayed(const std::vector<SavedCredential>& credentials,
                                       const std::optional<Uuid>& profileID, const std::string& search);

// How many characters a reader sees in the text: a letter with its combining marks or an emoji
// sequence counts once.
std::size_t perceivedLength(const std::string& text);

// A hidden password: one bullet per character it has, at most ten, so a long password's length
// does not show.
std::string mask(const std::string& password);

// The badge of a login: the first character of its domain, upper-cased and kept whole (an
// accented letter or an emoji); empty for an empty domain.
std::string badge(const std::string& domain);

} // namespace VaultListing
