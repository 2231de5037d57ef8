#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"
#include "Models/Vault/PendingCredential.h"
#include "Views/Kit/Motion.h"
#include "Views/State/SidebarMode.h"

#include <gtkmm/box.h>
#include <gtkmm/overlay.h>
#include <sigc++/sigc++.h>

#include <memory>

class AdBlockManager;
class DownloadManager;
class ExtensionManager;
class NotificationCenter;
class PasswordVault;
class CommandBarOverlay;
class Surface;
class TabStrip;
class TransitionBin;
class TabViewStack;
class WebPanel;
struct BrowserWebViewServices;

// What every browsing canvas works with; made once by the application.
struct CanvasServices {
    BrowserWebViewServices& webViews;
    PasswordVault& vault;
    DownloadManager& downloads;
    ExtensionManager& extensions;
    AdBlockManager& adBlock;
    NotificationCenter& notifications;
};

// The browsing area of one awake space: the tab strip over the web panel with one live web view
// per tab, the downloads panel in its corner while downloads are shown, the pop-up and credential
// banners, and the command bar while it is open. The root view keeps one per awake space mounted
// and shows only the selected one; a hidden canvas's pages keep running, and it can take no focus.
class FloatingWebCanvas : public Gtk::Overlay {
public:
    FloatingWebCanvas(const Profile& profile, std::shared_ptr<BrowserViewModel> viewModel,
                      CanvasServices& services);
    FloatingWebCanvas(const FloatingWebCanvas&) = delete;
    FloatingWebCanvas& operator=(const FloatingWebCanvas&) = delete;

    // The space's current record (its name, icon and tint changed); handed on to the tab views.
    void setProfile(const Profile& profile);
    const Profile& profile() const { return m_profile; }
    const std::shared_ptr<BrowserViewModel>& viewModel() const { return m_viewModel; }

    // The root view's sidebar mode, for the strip's toggle symbol.
    void setSidebarMode(SidebarMode mode);
    // The strip's sidebar toggle was clicked: the root view flips its sidebar.
    sigc::signal<void()> sidebarToggleRequested;

    // Whether the command bar is open; it opens on the open-command-bar notice in every canvas.
    bool showCommandBar() const { return m_showCommandBar; }
    void setShowCommandBar(bool show);

    // The pop-up banner's buttons, for the active tab's pending request.
    void allowPopup();
    void blockPopup();
    bool showsPopupBanner() const { return m_popupBannerRequest.has_value(); }
    bool showsCredentialBanner() const { return m_showsCredentialBanner; }
    bool showsDownloadsPanel() const;

    // The open command bar; none while closed or without an active tab.
    CommandBarOverlay* commandBar() const { return m_commandBar; }
    TabStrip& tabStrip() { return *m_strip; }
    TabViewStack& tabViews() { return *m_tabViews; }
    WebPanel& webPanel() { return *m_panel; }

protected:
    // The focus goes to the command bar when it is open, else to the active tab's web view.
    bool grab_focus_vfunc() override;

private:
    void openCommandBar();
    void listChanged();
    void observeActiveTab();
    void activeTabChanged();
    void refreshPopupBanner();
    void refreshCredentialBanner();
    void refreshDownloads();
    void refreshCommandBar();
    void activeViewChanged();
    bool moveFocusIn();
    Gdk::RGBA spaceTint() const;
    // Puts a banner into the column at the position, entering from the top.
    TransitionBin* addBanner(Gtk::Widget& banner, bool first, Motion motion);
    // Lets a layer leave; it is removed from its parent on a later turn.
    static void dismiss(TransitionBin*& layer);

    Profile m_profile;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    CanvasServices& m_services;
    bool m_showCommandBar = false;

    TabViewStack* m_tabViews;
    WebPanel* m_panel;
    TabStrip* m_strip;
    Gtk::Widget* m_downloadsLayer = nullptr;
    Gtk::Box* m_bannerColumn = nullptr;
    TransitionBin* m_popupBanner = nullptr;
    TransitionBin* m_credentialBanner = nullptr;
    TransitionBin* m_commandBarLayer = nullptr;
    CommandBarOverlay* m_commandBar = nullptr;

    std::shared_ptr<BrowserTab> m_activeTab;
    sigc::connection m_activeTabConnection;
    // The active tab and its request as they were when the pop-up banner was built.
    std::shared_ptr<BrowserTab> m_popupBannerTab;
    std::optional<PopupRequest> m_popupBannerRequest;
    bool m_showsCredentialBanner = false;
    // The pending login the credential banner was built for.
    std::optional<PendingCredential> m_credentialBannerFor;
};
