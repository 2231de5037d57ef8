/*
 * Wires the managers together in one initializer list and leaves the encryption manager to be
 * built on demand, through the callback handed to the vault. Members are initialized in the order
 * the header declares them, whatever the order here, so a new one must be declared after those it
 * is given.
 */
#include "AppServices.h"

AppServices::AppServices(Setup setup)
    : m_dirs(std::move(setup.dirs)), m_clock(setup.clock), m_keyring(setup.keyring),
      m_keyTag(std::move(setup.keyTag)), m_preferences(m_dirs), m_dataStores(m_dirs),
      m_contentFilters(m_dirs.cacheDir() + "/content-filters"), m_settings(m_preferences),
      m_appState(m_preferences), m_profiles(m_preferences, m_dataStores), m_history(m_preferences, m_clock),
      m_vault(m_preferences, m_clock, [this]() -> EncryptionManager& { return encryption(); }),
      m_extensions(m_preferences), m_farmExtensions(m_preferences),
      m_contentBlocker(m_preferences, m_dirs, m_clock, std::move(setup.blocklistURL), m_contentFilters),
      m_webViewServices{{m_settings, m_profiles, m_extensions, m_contentBlocker, PageScripts::standard()},
                        m_webViewPool,
                        m_firstTab,
                        m_dialogs,
                        m_downloads,
                        m_savePanel,
                        m_history,
                        m_vault} {}

EncryptionManager& AppServices::encryption() {
    // Built in place once and then kept, so later calls return the same object.
    if (!m_encryption)
        m_encryption.emplace(m_keyring, m_keyTag);
    return *m_encryption;
}
