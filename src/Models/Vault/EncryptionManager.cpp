#include "Models/Vault/EncryptionManager.h"

#include "Platform/Diagnostics.h"

#include <algorithm>

EncryptionManager::EncryptionManager(Keyring& keyring, std::string keyTag)
    : m_keyring(keyring), m_keyTag(std::move(keyTag)) {
    retrieveOrGenerateKey();
}

void EncryptionManager::retrieveOrGenerateKey() {
    Keyring::Lookup found = m_keyring.lookup(m_keyTag);
    switch (found.status) {
    case Keyring::Status::Found:
        if (found.secret.size() != AesGcm::kKeySize) {
            // Not ours to replace: a new key would orphan whatever was sealed under it.
            printDiagnostic(
                "EncryptionManager: The vault key in the keyring has the wrong length; it is not used");
            return;
        }
        m_symmetricKey.emplace();
        // The length check above guarantees that the copy exactly fills the key.
        std::copy(found.secret.begin(), found.secret.end(), m_symmetricKey->begin());
        return;
    case Keyring::Status::NotFound:
        // Only a definite "not found" leads to a new key; an unanswered lookup may hide an
        // existing one.
        m_symmetricKey = generateAndStoreKey();
        return;
    case Keyring::Status::Unavailable:
        printDiagnostic("EncryptionManager: The keyring did not answer (" + found.error +
                        "); the vault key is unavailable");
        return;
    }
}

std::optional<AesGcm::Key> EncryptionManager::generateAndStoreKey() {
    auto key = AesGcm::randomKey();
    if (!key) {
        printDiagnostic("EncryptionManager: No random key could be made");
        return std::nullopt;
    }
    // Built with an explicit length because random bytes may include zeros, which would cut short
    // a plain C string.
    std::string secret(reinterpret_cast<const char*>(key->data()), key->size());
    // A key the keyring does not hold would be gone at the next start, and with it all it sealed.
    if (!m_keyring.store(m_keyTag, "Mivo vault key", secret)) {
        printDiagnostic(
            "EncryptionManager: The new vault key could not be stored in the keyring; it is not used");
        return std::nullopt;
    }
    return key;
}

bool EncryptionManager::ensureKey() {
    if (!m_symmetricKey)
        retrieveOrGenerateKey();
    return m_symmetricKey.has_value();
}

std::optional<std::string> EncryptionManager::encrypt(std::string_view plaintext) {
    if (!ensureKey())
        return std::nullopt;
    return AesGcm::seal(*m_symmetricKey, plaintext);
}

std::optional<std::string> EncryptionManager::decrypt(std::string_view sealed) {
    if (!ensureKey())
        return std::nullopt;
    return AesGcm::open(*m_symmetricKey, sealed);
}
