#pragma once

#include <string>

// The system keyring, reduced to what the vault key needs: one secret per application tag.
// An interface so the vault can be tested against a keyring that fails.
class Keyring {
public:
    enum class Status {
        Found,
        // The keyring answered that it holds no item with the tag.
        NotFound,
        // No answer: not reachable, locked, or the lookup failed.
        Unavailable,
    };
    struct Lookup {
        Status status = Status::Unavailable;
        // The secret's bytes when found.
        std::string secret;
        // Why the keyring was unavailable; never holds a secret.
        std::string error;
    };

    virtual ~Keyring() = default;
    virtual Lookup lookup(const std::string& tag) = 0;
    // Stores the secret under the tag, replacing an item with the same tag. False when it was not stored.
    virtual bool store(const std::string& tag, const std::string& label, const std::string& secret) = 0;
};

// The Secret Service of the user's session (libsecret), default collection. Items carry the
// schema "org.mivo.browser.VaultKey" and the attribute "application-tag"; secrets are binary.
class SecretServiceKeyring final : public Keyring {
public:
    Lookup lookup(const std::string& tag) override;
    bool store(const std::string& tag, const std::string& label, const std::string& secret) override;
    // Removes every item with the tag; false when the keyring could not be asked.
    bool remove(const std::string& tag);
    // How many items carry the tag, locked ones included; -1 when the keyring could not be asked.
    int count(const std::string& tag);
};
