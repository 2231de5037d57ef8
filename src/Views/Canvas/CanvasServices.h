#pragma once

class AdBlockManager;
class DownloadManager;
class ExtensionManager;
class NotificationCenter;
class PasswordVault;
class ProfileManager;
class UnsavedChanges;
struct BrowserWebViewServices;

// What every browsing canvas works with; made once by the application.
struct CanvasServices {
    ProfileManager& profiles;
    BrowserWebViewServices& webViews;
    PasswordVault& vault;
    DownloadManager& downloads;
    ExtensionManager& extensions;
    AdBlockManager& adBlock;
    NotificationCenter& notifications;
    // The store's lists that could not be written, which every canvas tells of; none tells nothing.
    UnsavedChanges* unsavedChanges = nullptr;
};
