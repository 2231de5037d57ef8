#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Platform/GObjectPtr.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Views/WebView/EngineDownloadTransfer.h"
#include "Views/WebView/SavePanel.h"

#include <webkit/webkit.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Takes over the downloads one tab's web view starts: asks the save panel for the destination,
// lists the download and follows its transfer. A space's session reports the downloads of all
// its tabs, so each hand-off takes only those of its own web view. While the panel waits for the
// user, the engine writes the file into a hidden one in the panel's folder: a download waiting
// for its answer holds no connection, so neither the page's other requests nor the tab's next
// page wait behind it.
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
    // A download asked for its destination, until the panel answers.
    struct Waiting {
        GObjectPtr<WebKitDownload> download;
        std::string suggestedName;
        // Followed from the start, so what happens meanwhile is known.
        std::unique_ptr<EngineDownloadTransfer> transfer;
        // Where the engine writes meanwhile; none when it waits for the answer.
        std::optional<std::string> writtenAt;
    };

    void chooseDestination(WebKitDownload* download, const std::string& suggestedName);
    void destinationChosen(Waiting waiting, const std::optional<std::string>& path);
    // Ends a download nobody keeps, with what the engine wrote of it.
    static void drop(Waiting& waiting);

    WebKitWebView* m_webView;
    GObjectPtr<WebKitNetworkSession> m_session;
    DownloadManager& m_manager;
    SavePanel& m_panel;
    SignalConnection m_started;
    // Downloads taken that have not asked for their destination yet; cancelled when the hand-off
    // goes first, as nobody is left to answer.
    std::vector<SignalConnection> m_undecided;
    // Downloads waiting for the panel's answer; dropped when the hand-off goes first.
    std::vector<Waiting> m_waiting;
    LifeToken m_life;
};
