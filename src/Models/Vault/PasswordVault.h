#pragma once

#include "Models/Vault/EncryptionManager.h"
#include "Models/Vault/PendingCredential.h"
#include "Models/Vault/SavedCredential.h"
#include "Platform/Clock.h"
#include "Platform/LifeToken.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <sigc++/sigc++.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The saved logins of every space, stored sealed under the vault key, and the one login captured
// in a page that awaits the user's decision.
class PasswordVault {
public:
    inline static const std::string storageKey = "LocalRovuzodPasswordVault";
    // Gives the key holder; asked only when the vault first needs the key (a sealed vault is
    // stored, or the first save).
    using EncryptionSource = std::function<EncryptionManager&()>;

    // Loads the stored vault.
    PasswordVault(Preferences& preferences, const Clock& clock, EncryptionSource encryption);
    PasswordVault(const PasswordVault&) = delete;
    PasswordVault& operator=(const PasswordVault&) = delete;

    // In the order they were added.
    const std::vector<SavedCredential>& credentials() const { return m_credentials; }
    const std::optional<PendingCredential>& pendingCredential() const { return m_pendingCredential; }
    // The credential banner's Skip clears it through here; nothing is stored.
    void setPendingCredential(std::optional<PendingCredential> pending);

    // The login of the space for exactly this host, or none.
    std::optional<SavedCredential> findCredential(const std::string& host, const Uuid& profileID) const;
    // A login posted by a page: on the next turn of the main queue it becomes the pending login,
    // unless the space already holds it for that host.
    void offerToSave(const Uuid& profileID, const std::string& domain, const std::string& username,
                     const std::string& password);
    // Saves the pending login and clears it. False (and the login stays pending) when nothing was
    // pending or the vault could not be stored.
    bool acceptPending();
    // Saves a login, replacing the space's login for the same host. False when the vault could
    // not be stored; the list in memory keeps the change.
    bool saveCredential(const Uuid& profileID, const std::string& domain, const std::string& username,
                        const std::string& password);
    // Removes the login with that id and stores the vault.
    bool deleteCredential(const Uuid& id);
    // Whether the last save could not be stored (no key, sealing or writing failed): the logins
    // in memory then differ from the stored ones until a save succeeds.
    bool saveFailed() const { return m_saveFailed; }
    // Whether the stored vault could not be opened for want of the key (the keyring did not
    // answer): the logins in memory then lack the stored ones, which are left as they are. The
    // next save asks the keyring again and, once it answers, opens them and keeps them.
    bool readFailed() const { return m_readFailed; }

    // The host of a typed or captured domain, as page addresses give it: white space trimmed,
    // lower case, an international name in its ASCII form (" HTTPS://Bücher.de:8443/x" gives
    // "xn--bcher-kva.de"); the trimmed text itself when it names no host.
    static std::string extractHost(const std::string& text);

    // Emitted after credentials, pendingCredential, saveFailed or readFailed change.
    sigc::signal<void()> changed;

private:
    void loadVault();
    // The logins sealed in the stored text; none where it does not open or decode.
    std::optional<std::vector<SavedCredential>> openSealed(const std::string& stored);
    // Opens the stored vault that the start could not, once the keyring answers, and puts its
    // logins before those of this run, which replace the stored ones of their space and host.
    void readWhatWasUnread();
    bool saveVault();
    EncryptionManager& encryption();

    const Clock& m_clock;
    StoredList m_store;
    EncryptionSource m_encryptionSource;
    EncryptionManager* m_encryption = nullptr;
    std::vector<SavedCredential> m_credentials;
    std::optional<PendingCredential> m_pendingCredential;
    bool m_saveFailed = false;
    bool m_readFailed = false;
    LifeToken m_life;
};
