/*
 * Converts the saved logins to and from JSON text, passwords included as plain text.
 * `PasswordVault` seals the result of encoding before storing it, and decodes what it has opened.
 */
#include "Models/Vault/CredentialCoding.h"

#include "Platform/Json.h"

namespace CredentialCoding {

std::optional<std::string> encode(const std::vector<SavedCredential>& credentials) {
    return Json::encodeArray(credentials, [](const SavedCredential& login) {
        return Json::Value{{"id", login.id.string()},    {"profileID", login.profileID.string()},
                           {"domain", login.domain},     {"username", login.username},
                           {"password", login.password}, {"dateAdded", login.dateAdded}};
    });
}

std::optional<std::vector<SavedCredential>> decode(const std::string& text) {
    // The keys must stay the same as those `encode` writes, or vaults already stored would no
    // longer decode. All six are required, even when a value such as the username is empty.
    return Json::decodeArray(text, [](const Json::Value& value) {
        SavedCredential login;
        login.id = Json::requireUuid(value, "id");
        login.profileID = Json::requireUuid(value, "profileID");
        login.domain = Json::requireString(value, "domain");
        login.username = Json::requireString(value, "username");
        login.password = Json::requireString(value, "password");
        login.dateAdded = Json::requireNumber(value, "dateAdded");
        return login;
    });
}

} // namespace CredentialCoding
