#include "Models/Vault/PasswordVault.h"

#include "Models/Vault/CredentialCoding.h"
#include "Platform/AsciiCase.h"
#include "Platform/Diagnostics.h"
#include "Platform/MainQueue.h"
#include "Platform/Url.h"
#include "Platform/Utf8.h"

#include <glib.h>

#include <algorithm>

PasswordVault::PasswordVault(Preferences& preferences, const Clock& clock, EncryptionSource encryption)
    : m_clock(clock), m_store(preferences, storageKey), m_encryptionSource(std::move(encryption)) {
    loadVault();
}

EncryptionManager& PasswordVault::encryption() {
    if (!m_encryption)
        m_encryption = &m_encryptionSource();
    return *m_encryption;
}

void PasswordVault::setPendingCredential(std::optional<PendingCredential> pending) {
    m_pendingCredential = std::move(pending);
    changed.emit();
}

std::optional<SavedCredential> PasswordVault::findCredential(const std::string& host,
                                                             const Uuid& profileID) const {
    auto found = std::find_if(m_credentials.begin(), m_credentials.end(), [&](const SavedCredential& login) {
        return login.profileID == profileID && login.domain == host;
    });
    if (found == m_credentials.end())
        return std::nullopt;
    return *found;
}

void PasswordVault::offerToSave(const Uuid& profileID, const std::string& domain, const std::string& username,
                                const std::string& password) {
    PendingCredential pending{profileID, Utf8::makeValid(domain), Utf8::makeValid(username),
                              Utf8::makeValid(password)};
    // Looked up under the host a save would store, so a saved login is not offered again.
    auto saved = findCredential(extractHost(pending.domain), profileID);
    if (saved && saved->username == pending.username && saved->password == pending.password)
        return;
    MainQueue::post(m_life.guard([this, pending = std::move(pending)] {
        m_pendingCredential = pending;
        changed.emit();
    }));
}

bool PasswordVault::acceptPending() {
    if (!m_pendingCredential)
        return false;
    // A copy: observers of the save may replace the pending login.
    PendingCredential pending = *m_pendingCredential;
    if (!saveCredential(pending.profileID, pending.domain, pending.username, pending.password))
        return false;
    m_pendingCredential.reset();
    changed.emit();
    return true;
}

bool PasswordVault::saveCredential(const Uuid& profileID, const std::string& domain,
                                   const std::string& username, const std::string& password) {
    std::string host = extractHost(Utf8::makeValid(domain));
    std::erase_if(m_credentials, [&](const SavedCredential& login) {
        return login.profileID == profileID && login.domain == host;
    });
    m_credentials.push_back(SavedCredential{Uuid::random(), profileID, std::move(host),
                                            Utf8::makeValid(username), Utf8::makeValid(password),
                                            m_clock.now()});
    bool saved = saveVault();
    changed.emit();
    return saved;
}

bool PasswordVault::deleteCredential(const Uuid& id) {
    std::erase_if(m_credentials, [&](const SavedCredential& login) { return login.id == id; });
    bool saved = saveVault();
    changed.emit();
    return saved;
}

std::string PasswordVault::extractHost(const std::string& text) {
    // A pasted domain often brings a blank or a line end along.
    constexpr const char* blanks = " \t\n\r\f\v";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    std::string trimmed = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // Only a real scheme prefix: "HTTPbin.org" or "httpbin.org:8080" are hosts like any other.
    bool hasScheme = g_ascii_strncasecmp(trimmed.c_str(), "http://", 7) == 0 ||
                     g_ascii_strncasecmp(trimmed.c_str(), "https://", 8) == 0;
    // The parser gives an international name in its ASCII form, as the engine's addresses do.
    auto url = Url::parse(hasScheme ? trimmed : "https://" + trimmed);
    if (!url || !url->hasHost())
        return trimmed;
    return asciiLowercase(url->host());
}

void PasswordVault::loadVault() {
    bool storedInTheClear = false;
    // An unreadable vault is set aside before the first save replaces it: it may open again once
    // its key is back.
    auto loaded = m_store.load(
        [&](const std::string& stored) -> std::optional<std::vector<SavedCredential>> {
            if (auto opened = openSealed(stored))
                return opened;
            auto decoded = CredentialCoding::decode(stored);
            storedInTheClear = decoded.has_value();
            return decoded;
        },
        "PasswordVault: Failed to load or decrypt");
    // Without a key nothing sealed could be opened: the vault may open once the keyring answers.
    m_readFailed = loaded.found == StoredList::Found::unreadable && !encryption().hasKey();
    if (!loaded.value)
        return;
    m_credentials = std::move(*loaded.value);
    // A vault stored before sealing: store it sealed.
    if (storedInTheClear)
        saveVault();
}

std::optional<std::vector<SavedCredential>> PasswordVault::openSealed(const std::string& stored) {
    auto plaintext = encryption().decrypt(stored);
    return plaintext ? CredentialCoding::decode(*plaintext) : std::nullopt;
}

void PasswordVault::readWhatWasUnread() {
    if (!m_readFailed || !encryption().ensureKey())
        return;
    m_readFailed = false;
    // Still unreadable with the key (sealed under another): the write sets it aside.
    auto loaded = m_store.load([this](const std::string& stored) { return openSealed(stored); },
                               "PasswordVault: Failed to load or decrypt");
    if (!loaded.value)
        return;
    std::vector<SavedCredential> merged = std::move(*loaded.value);
    std::erase_if(merged, [&](const SavedCredential& stored) {
        return std::any_of(m_credentials.begin(), m_credentials.end(), [&](const SavedCredential& login) {
            return login.profileID == stored.profileID && login.domain == stored.domain;
        });
    });
    merged.insert(merged.end(), m_credentials.begin(), m_credentials.end());
    m_credentials = std::move(merged);
}

bool PasswordVault::saveVault() {
    readWhatWasUnread();
    auto plaintext = CredentialCoding::encode(m_credentials);
    auto sealed = plaintext ? encryption().encrypt(*plaintext) : std::nullopt;
    // Told with the change that was saved, by the caller's notice.
    m_saveFailed = !sealed || !m_store.write(*sealed);
    if (m_saveFailed)
        printDiagnostic("PasswordVault: Failed to save or encrypt");
    return !m_saveFailed;
}
