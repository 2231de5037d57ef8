#pragma once

#include "Models/Vault/SavedCredential.h"

#include <optional>
#include <string>
#include <vector>

// The JSON form of the saved logins: an array of objects with the keys "id", "profileID",
// "domain", "username", "password" and "dateAdded". Decoding is all or nothing.
namespace CredentialCoding {

std::optional<std::string> encode(const std::vector<SavedCredential>& credentials);
std::optional<std::vector<SavedCredential>> decode(const std::string& text);

} // namespace CredentialCoding
