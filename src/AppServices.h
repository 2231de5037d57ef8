#pragma once

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Models/Downloads/DownloadManager.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/History/HistoryManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/EncryptionManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/AppDirs.h"
#include "Platform/Clock.h"
#include "Platform/Engine/ContentFilterStore.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Platform/Keyring.h"
#include "Platform/Preferences.h"
#include "Views/WebView/BrowserWebView.h"
#include "Views/WebView/FileChooserSavePanel.h"
#include "Views/WebView/FirstTab.h"
#include "Views/WebView/PageScripts.h"
#include "Views/WebView/WebViewPool.h"
#include "Views/WebView/WindowPageDialogPresenter.h"

#include <optional>
#include <string>

// The composition root: every manager of the application, made once, each on the ones made
// before it. Members are destroyed in the reverse order, so nothing outlives what it uses.
// Everything below takes its collaborators by reference; this is the only place that chooses them.
class AppServices {
public:
    struct Setup {
        AppDirs dirs;
        Keyring& keyring;
        std::string keyTag = MIVO_KEYRING_TAG;
        std::string blocklistURL = MIVO_ADS_LIST_URL;
        const Clock& clock = Clock::system();
    };

    explicit AppServices(Setup setup);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    const AppDirs& dirs() const { return m_dirs; }
    Preferences& preferences() { return m_preferences; }
    SettingsManager& settings() { return m_settings; }
    AppState& appState() { return m_appState; }
    ProfileManager& profiles() { return m_profiles; }
    HistoryManager& history() { return m_history; }
    PasswordVault& vault() { return m_vault; }
    ExtensionManager& extensions() { return m_extensions; }
    FarmExtensionManager& farmExtensions() { return m_farmExtensions; }
    AdBlockManager& contentBlocker() { return m_contentBlocker; }
    DownloadManager& downloads() { return m_downloads; }
    WebViewPool& webViewPool() { return m_webViewPool; }
    FirstTab& firstTab() { return m_firstTab; }
    // What every tab's web view is built with.
    BrowserWebViewServices& webViewServices() { return m_webViewServices; }
    FileChooserSavePanel& savePanel() { return m_savePanel; }

private:
    // Asked the first time the vault needs the key, so a start without saved logins never
    // reaches the keyring.
    EncryptionManager& encryption();

    AppDirs m_dirs;
    const Clock& m_clock;
    Keyring& m_keyring;
    std::string m_keyTag;
    Preferences m_preferences;
    EngineDataStores m_dataStores;
    ContentFilterStore m_contentFilters;
    SettingsManager m_settings;
    AppState m_appState;
    ProfileManager m_profiles;
    HistoryManager m_history;
    std::optional<EncryptionManager> m_encryption;
    PasswordVault m_vault;
    ExtensionManager m_extensions;
    FarmExtensionManager m_farmExtensions;
    AdBlockManager m_contentBlocker;
    DownloadManager m_downloads;
    WebViewPool m_webViewPool;
    WindowPageDialogPresenter m_dialogs;
    FileChooserSavePanel m_savePanel;
    // A view made ahead of a window that never took it uses the managers above.
    FirstTab m_firstTab{m_webViewPool};
    BrowserWebViewServices m_webViewServices;
};
