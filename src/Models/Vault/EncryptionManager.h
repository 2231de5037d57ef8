#pragma once

#include "Platform/AesGcm.h"
#include "Platform/Keyring.h"

#include <optional>
#include <string>
#include <string_view>

// Holds the vault key: 32 random bytes kept in the keyring under an application tag, read when
// the manager is made, or made and stored when the keyring holds none. A key is never made over
// one that may exist: when the keyring cannot answer, or a new key cannot be stored, the manager
// has no key and seals and opens nothing, and asks the keyring again the next time a key is
// needed (a keyring daemon that was gone may be back). A key once held is kept for the run.
class EncryptionManager {
public:
    EncryptionManager(Keyring& keyring, std::string keyTag);
    EncryptionManager(const EncryptionManager&) = delete;
    EncryptionManager& operator=(const EncryptionManager&) = delete;

    const std::string& keyTag() const { return m_keyTag; }
    bool hasKey() const { return m_symmetricKey.has_value(); }

    // Whether there is a key, asking the keyring again while there is none.
    bool ensureKey();

    // The combined sealed form (nonce, ciphertext, tag); none without a key or when sealing fails.
    std::optional<std::string> encrypt(std::string_view plaintext);
    // The plaintext; none without a key, for a buffer that is not a sealed form, or one that does
    // not authenticate under the key.
    std::optional<std::string> decrypt(std::string_view sealed);

private:
    void retrieveOrGenerateKey();
    std::optional<AesGcm::Key> generateAndStoreKey();

    Keyring& m_keyring;
    std::string m_keyTag;
    std::optional<AesGcm::Key> m_symmetricKey;
};
