#pragma once

#include "Platform/LifeToken.h"

#include "Models/Browsing/BrowserTab.h"
#include "Models/Spaces/Profile.h"
#include "Views/WebView/BrowserWebViewCoordinator.h"
#include "Views/WebView/WebViewConfiguration.h"

#include <gtkmm/box.h>

#include <memory>
#include <optional>
#include <string>

class DownloadManager;
class HistoryManager;
class PageBridges;
class PasswordVault;
class SavePanel;
class EngineWebView;
class FirstTab;
class PageDialogPresenter;
class WebViewPool;

// What every tab web view is built with, and where the first tab's view made ahead waits for the
// stack that shows its tab.
struct BrowserWebViewServices {
    WebViewConfigurationSources configuration;
    WebViewPool& pool;
    FirstTab& firstTab;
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

    // The space's record as it is now, from the canvas: the custom user agent follows it. Nothing
    // of the record is kept; the view knows its space by id.
    void applyUserAgent(const Profile& space);

    // Sends the page again, or loads the address (stopped after the time-out). A tab whose web
    // process has ended goes on in a new web view of its space first, with its back and forward
    // list; one that never showed a page of its own loads its address.
    void reload();
    void load(const std::string& address, double timeoutSeconds);

    Coordinator& coordinator() { return *m_coordinator; }
    const std::shared_ptr<EngineWebView>& engineWebView() const { return m_webView; }
    WebKitWebView* webView() const;

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;
    // The focus goes to the page.
    bool grab_focus_vfunc() override;

private:
    // Makes the web view the tab's, with the custom user agent (none for the settings' agent), and
    // shows it here.
    void bind(const std::optional<std::string>& userAgent);
    void unbind();
    void processEnded(bool endedByBrowser);
    // Replaces a web view whose process has ended, then loads the address, else the tab's page.
    void renew(const std::optional<std::string>& address, double timeoutSeconds);

    // Once the tab has been shown and a page of its own has committed, it draws through GL
    // (DrawingPolicy).
    void drawShown();

    std::shared_ptr<BrowserTab> m_browserTab;
    WebViewPool& m_pool;
    std::unique_ptr<Coordinator> m_coordinator;
    std::unique_ptr<PageBridges> m_bridges;
    std::shared_ptr<EngineWebView> m_webView;
    Gtk::Widget* m_hosted = nullptr;
    bool m_drawnOnScreen = false;
    std::shared_ptr<WebViewLink> m_link;
    sigc::connection m_processEnded;
    LifeToken m_life;
};
