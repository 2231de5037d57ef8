#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Views/WebView/SavePanel.h"

#include <webkit/webkit.h>

#include <memory>
#include <set>

// Takes over the downloads one tab's web view starts: asks the save panel for the destination,
// lists the download and follows its transfer. A space's session reports the downloads of all
// its tabs, so each hand-off takes only those of its own web view.
class DownloadHandoff {
public:
    // Listens to the web view's session from now until it is destroyed.
    DownloadHandoff(WebKitWebView* webView, DownloadManager& manager, SavePanel& panel);
    ~DownloadHandoff();
    DownloadHandoff(const DownloadHandoff&) = delete;
    DownloadHandoff& operator=(const DownloadHandoff&) = delete;

    // The response policy: decides download or show for a response decision and returns TRUE
    // (decided). Any other kind of decision is left alone and FALSE returned.
    static gboolean decideResponsePolicy(WebKitWebView* webView, WebKitPolicyDecision* decision);

    // Takes over a download, whichever web view started it.
    void take(WebKitDownload* download);

private:
    static void onDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer self);
    void chooseDestination(WebKitDownload* download, const std::string& suggestedName);
    void destinationChosen(WebKitDownload* download, const std::string& suggestedName,
                           const std::optional<std::string>& path);

    WebKitWebView* m_webView;
    GObjectPtr<WebKitNetworkSession> m_session;
    DownloadManager& m_manager;
    SavePanel& m_panel;
    unsigned long m_startedHandler = 0;
    // Downloads waiting for the panel's answer; cancelled when the hand-off goes first.
    std::set<WebKitDownload*> m_waiting;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
