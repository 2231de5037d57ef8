#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Platform/GObjectPtr.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Views/WebView/SavePanel.h"

#include <webkit/webkit.h>

#include <vector>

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
    static gboolean onDecideDestination(WebKitDownload* download, const char* suggestedName, gpointer self);
    void chooseDestination(WebKitDownload* download, const std::string& suggestedName);
    void destinationChosen(WebKitDownload* download, const std::string& suggestedName,
                           const std::optional<std::string>& path);

    WebKitWebView* m_webView;
    GObjectPtr<WebKitNetworkSession> m_session;
    DownloadManager& m_manager;
    SavePanel& m_panel;
    SignalConnection m_started;
    // Downloads taken that have not asked for their destination yet; cancelled when the hand-off
    // goes first, as nobody is left to answer.
    std::vector<SignalConnection> m_undecided;
    // Downloads waiting for the panel's answer; cancelled when the hand-off goes first.
    std::vector<GObjectPtr<WebKitDownload>> m_waiting;
    LifeToken m_life;
};
