#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Platform/Url.h"
#include "Platform/Uuid.h"
#include "Views/WebView/NavigationPolicy.h"

#include <sigc++/sigc++.h>
#include <webkit/webkit.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DownloadHandoff;
class DownloadManager;
class SavePanel;
class EngineWebView;
class PageDialogPresenter;
class SettingsManager;

// The delegate of one tab's web view: decides navigations and responses, turns window requests
// into pop-up requests, shows page dialogs, hands downloads on, and mirrors the web view's state
// into the tab.
class BrowserWebViewCoordinator {
public:
    BrowserWebViewCoordinator(std::shared_ptr<BrowserTab> browserTab, const Uuid& profileID,
                              SettingsManager& settings, PageDialogPresenter& dialogs,
                              DownloadManager& downloads, SavePanel& savePanel);
    ~BrowserWebViewCoordinator();
    BrowserWebViewCoordinator(const BrowserWebViewCoordinator&) = delete;
    BrowserWebViewCoordinator& operator=(const BrowserWebViewCoordinator&) = delete;

    const std::shared_ptr<BrowserTab>& browserTab() const { return m_browserTab; }
    const Uuid& profileID() const { return m_profileID; }

    // Becomes the web view's delegate and the receiver of its bridges.
    void attach(std::shared_ptr<EngineWebView> webView);
    // Starts mirroring the attached web view's state into the tab.
    void setupObservers();
    // Lets the web view go: no delegate calls, bridge messages or mirroring reach this tab again.
    void detach();

    WebKitWebView* webView() const;
    // The script world the attached web view's bridges answer in; empty for the page's own.
    std::string bridgeWorld() const;
    // Loads with the default cache policy; the load is stopped when it is still going after the
    // time-out, since the engine has no time-out per request.
    void load(const std::string& address, double timeoutSeconds);
    // Whether a page of this tab's own has committed in the attached web view (a pooled one shows
    // another tab's pages until then).
    bool showsOwnPage() const { return m_ownPageCommitted; }
    // Changes with every load asked of the coordinator (and with every time-out it drops).
    unsigned loadGeneration() const { return m_loadGeneration; }

    // A message posted to one of the bridges of the web view while this tab shows it.
    sigc::signal<void(const std::string& bridge, JSCValue* body)> scriptMessageReceived;
    // A page whose address has a host finished loading (not after a failed load).
    sigc::signal<void(const Url& url, const std::string& title)> pageFinished;
    // A load failed and ended, and the page shown before it stays.
    sigc::signal<void()> pageKept;
    // A page of this tab's own committed, once the tab shows its address.
    sigc::signal<void()> pageCommitted;

private:
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer);
    static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog*, gpointer);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer);
    static void onNotify(GObject*, GParamSpec*, gpointer);
    static void onBackForwardChanged(WebKitBackForwardList*, WebKitBackForwardListItem*, gpointer, gpointer);

    void decideNavigationAction(WebKitNavigationPolicyDecision* decision, bool hasTargetFrame);
    void requestPopup(WebKitNavigationAction* action);
    void showDialog(WebKitScriptDialog* dialog);
    void mirror(const char* property);
    void stopObserving();
    // The engine has started or ended a load, or refused a navigation.
    void loadTaken();
    void cancelTimeout() {
        ++m_loadGeneration;
        m_timerArmed = false;
    }

    std::shared_ptr<BrowserTab> m_browserTab;
    Uuid m_profileID;
    SettingsManager& m_settings;
    PageDialogPresenter& m_dialogs;
    DownloadManager& m_downloads;
    SavePanel& m_savePanel;
    std::shared_ptr<EngineWebView> m_webView;
    // Takes over the downloads of the attached web view.
    std::unique_ptr<DownloadHandoff> m_downloadHandoff;
    // The delegate's handlers on the attached web view, and the mirror's (none while it is not
    // observing).
    std::vector<SignalConnection> m_delegateConnections;
    std::vector<SignalConnection> m_observerConnections;
    // The page dialogs open now, each by the number it was shown under.
    std::map<unsigned, std::function<void()>> m_openDialogs;
    unsigned m_dialogCount = 0;
    NavigationActionPolicy m_actionPolicy;
    bool m_loadFailed = false;
    // Until one of this tab's own loads commits, the web view may still hold another page: only
    // the address this tab asked for is mirrored.
    bool m_ownPageCommitted = false;
    std::string m_requestedAddress;
    bool m_timerArmed = false;
    bool m_timedLoadStarted = false;
    // The engine has started, ended or refused a load since the web view was attached.
    bool m_engineTookALoad = false;
    // A first load was asked of the engine and it has not yet started or ended it.
    bool m_loadAwaitingStart = false;
    struct WaitingLoad {
        std::string address;
        double timeoutSeconds;
    };
    // The load asked for meanwhile, handed on once the engine has taken the one before.
    std::optional<WaitingLoad> m_waitingLoad;
    unsigned m_loadGeneration = 0;
    LifeToken m_life;
};
