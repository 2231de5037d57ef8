#pragma once

#include "Platform/LifeToken.h"

#include "Models/Browsing/BrowserTab.h"
#include "Models/Spaces/Profile.h"
#include "Views/WebView/BrowserWebViewCoordinator.h"
#include "Views/WebView/WebViewConfiguration.h"

#include <gtkmm/box.h>

#include <memory>

class DownloadManager;
class HistoryManager;
class PageBridges;
class PasswordVault;
class SavePanel;
class EngineWebView;
class PageDialogPresenter;
class WebViewPool;

// What every tab web view is built with.
struct BrowserWebViewServices {
    WebViewConfigurationSources configuration;
    WebViewPool& pool;
    PageDialogPresenter& dialogs;
    DownloadManager& downloads;
    SavePanel& savePanel;
    HistoryManager& history;
    PasswordVault& vault;
};

// The web view of one tab. Made when the canvas shows the tab: it builds a configuration for the
// tab's space, takes a web view from the pool, binds it to the tab and loads the tab's address.
// Destroying it hands the web view back to the pool.
class BrowserWebView : public Gtk::Box {
public:
    using Coordinator = BrowserWebViewCoordinator;

    BrowserWebView(const Profile& profile, std::shared_ptr<BrowserTab> browserTab,
                   BrowserWebViewServices& services);
    ~BrowserWebView() override;

    // A new record of the space from the canvas: keeps the custom user agent in step with it.
    void setProfile(const Profile& profile);

    Coordinator& coordinator() { return *m_coordinator; }
    const std::shared_ptr<EngineWebView>& engineWebView() const { return m_webView; }
    WebKitWebView* webView() const;

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;
    // The focus goes to the page.
    bool grab_focus_vfunc() override;

private:
    void drawnOnScreen();

    Profile m_profile;
    std::shared_ptr<BrowserTab> m_browserTab;
    WebViewPool& m_pool;
    std::unique_ptr<Coordinator> m_coordinator;
    std::unique_ptr<PageBridges> m_bridges;
    std::shared_ptr<EngineWebView> m_webView;
    Gtk::Widget* m_hosted = nullptr;
    bool m_drawnOnScreen = false;
    std::shared_ptr<WebViewLink> m_link;
    LifeToken m_life;
};
