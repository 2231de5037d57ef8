/*
 * Turns responses into downloads and carries each download of one web view from its start to a
 * chosen place on disk. A download passes through two lists: undecided until the engine asks for a
 * destination, then waiting while the save panel is open. Where a waiting folder is available, the
 * transfer already writes to a temporary file there during the wait. The panel's answer either
 * passes the transfer to an item of the download manager or drops it, and destruction drops
 * whatever is still in the lists.
 */
#include "Views/WebView/DownloadHandoff.h"

#include "Models/Downloads/DownloadPolicy.h"
#include "Platform/AppDirs.h"
#include "Platform/GOwned.h"
#include "Platform/HttpHeaders.h"
#include "Platform/Uuid.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace {
// Accepts a plain file name only: "." and ".." name folders, and a slash would make the name a
// path.
bool isUsableName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The engine's suggestion, else the last segment of the address, else "download".
std::string destinationName(WebKitDownload* download, const char* suggested) {
    if (suggested && isUsableName(suggested))
        return suggested;
    WebKitURIResponse* response = webkit_download_get_response(download);
    if (auto url = Url::parse(
            response && webkit_uri_response_get_uri(response) ? webkit_uri_response_get_uri(response) : "")) {
        // The last segment is cut out before unescaping, so "/files/my%20report.pdf" gives "my
        // report.pdf". An escaped slash makes g_uri_unescape_string return null, and a path ending
        // in a slash gives an empty name; both fall through to "download".
        const std::string& path = url->path();
        GCharPtr segment(g_uri_unescape_string(path.substr(path.rfind('/') + 1).c_str(), "/"));
        if (segment && isUsableName(segment.get()))
            return segment.get();
    }
    return "download";
}
} // namespace

DownloadHandoff::DownloadHandoff(WebKitWebView* webView, DownloadManager& manager, SavePanel& panel)
    : m_webView(webView), m_manager(manager), m_panel(panel) {
    // The web view is not owned; GObject sets m_webView to null when it is destroyed. The session
    // is retained instead, so its cookies can still be reached after the view has gone.
    g_object_add_weak_pointer(G_OBJECT(m_webView), reinterpret_cast<gpointer*>(&m_webView));
    m_session = GObjectPtr<WebKitNetworkSession>::retain(webkit_web_view_get_network_session(webView));
    if (m_session)
        m_started =
            SignalConnection(m_session.get(), "download-started", G_CALLBACK(onDownloadStarted), this);
}

// The weak pointer is removed while the view lives, or GObject would later write into this freed
// object. Undecided downloads are cancelled, as no one would answer their request for a
// destination.
DownloadHandoff::~DownloadHandoff() {
    if (m_webView)
        g_object_remove_weak_pointer(G_OBJECT(m_webView), reinterpret_cast<gpointer*>(&m_webView));
    for (auto& undecided : m_undecided)
        if (auto download = undecided.instance())
            webkit_download_cancel(WEBKIT_DOWNLOAD(download.get()));
    // Nobody is left to hear the panel's answer.
    for (auto& waiting : m_waiting)
        drop(waiting);
}

// Returns FALSE for other kinds of decision, leaving them to the engine. A response without a MIME
// type counts as one the web view cannot show; responseIsDownload() weighs that together with the
// two headers.
gboolean DownloadHandoff::decideResponsePolicy(WebKitWebView* webView, WebKitPolicyDecision* decision) {
    if (!WEBKIT_IS_RESPONSE_POLICY_DECISION(decision))
        return FALSE;
    WebKitURIResponse* response =
        webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    const char* mimeType = webkit_uri_response_get_mime_type(response);
    bool canShow = mimeType && webkit_web_view_can_show_mime_type(webView, mimeType);
    if (responseIsDownload(headerValue(headers, "Content-Type"), headerValue(headers, "Content-Disposition"),
                           canShow))
        webkit_policy_decision_download(decision);
    else
        webkit_policy_decision_use(decision);
    return TRUE;
}

void DownloadHandoff::onDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer self) {
    auto* handoff = static_cast<DownloadHandoff*>(self);
    // The session announces the downloads of all its web views, so each handoff picks out its own.
    // The null test matters: a download without a web view would otherwise match a handoff whose
    // view has been destroyed.
    if (handoff->m_webView && webkit_download_get_web_view(download) == handoff->m_webView)
        handoff->take(download);
}

void DownloadHandoff::take(WebKitDownload* download) {
    m_undecided.emplace_back(download, "decide-destination", G_CALLBACK(onDecideDestination), this);
}

gboolean DownloadHandoff::onDecideDestination(WebKitDownload* download, const char* suggestedName,
                                              gpointer self) {
    auto* handoff = static_cast<DownloadHandoff*>(self);
    // The download leaves this list as it moves to the waiting one, and entries whose download no
    // longer exists are cleared along the way.
    std::erase_if(handoff->m_undecided, [&](const SignalConnection& undecided) {
        auto instance = undecided.instance();
        return !instance || instance.get() == G_OBJECT(download);
    });
    handoff->chooseDestination(download, destinationName(download, suggestedName));
    // TRUE tells the engine that the destination is being handled here, even if it is set only
    // after the panel's answer.
    return TRUE;
}

// Asks the panel where to save without holding up the transfer. If no waiting folder can be used,
// writtenAt stays empty and the engine gets its destination in destinationChosen().
void DownloadHandoff::chooseDestination(WebKitDownload* download, const std::string& suggestedName) {
    Waiting waiting{GObjectPtr<WebKitDownload>::retain(download),
                    suggestedName,
                    std::make_unique<EngineDownloadTransfer>(download),
                    {}};
    // A name of our own, whatever the length of the suggested one.
    if (std::string folder = m_panel.waitingFolder(); !folder.empty() && AppDirs::ensureDir(folder)) {
        waiting.writtenAt = folder + "/.mivo-" + Uuid::random().string() + ".mivopart";
        webkit_download_set_allow_overwrite(download, TRUE);
        webkit_download_set_destination(download, waiting.writtenAt->c_str());
    }
    // Listed before the panel is asked, so that an answer given at once finds its entry.
    m_waiting.push_back(std::move(waiting));
    // The bare pointer serves only to find the entry, whose own reference keeps the download
    // alive. If the entry has gone, the answer is ignored.
    m_panel.chooseDestination(suggestedName, m_life.guard([this, download](std::optional<std::string> path) {
        auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                  [&](const Waiting& waiting) { return waiting.download.get() == download; });
        if (found == m_waiting.end())
            return;
        // Moved out and erased first, so the list no longer holds the download when its answer is
        // carried out.
        Waiting answered = std::move(*found);
        m_waiting.erase(found);
        destinationChosen(std::move(answered), path);
    }));
}

void DownloadHandoff::drop(Waiting& waiting) {
    // The engine removes what it wrote of a transfer it cancels; one that has ended leaves a file.
    if (waiting.transfer && waiting.transfer->ended()) {
        if (waiting.writtenAt)
            ::unlink(waiting.writtenAt->c_str());
        return;
    }
    webkit_download_cancel(waiting.download.get());
}

// No path means that the panel was cancelled.
void DownloadHandoff::destinationChosen(Waiting waiting, const std::optional<std::string>& path) {
    if (!path) {
        drop(waiting);
        return;
    }
    WebKitDownload* download = waiting.download.get();
    WebKitURIResponse* response = webkit_download_get_response(download);
    const char* responseUri = response ? webkit_uri_response_get_uri(response) : nullptr;
    // The item needs a source address, so a missing or unreadable one becomes about:blank.
    auto source = Url::parse(responseUri ? responseUri : "");
    if (!source)
        source = Url::parse("about:blank");
    auto item = m_manager.addDownload(waiting.suggestedName, *source);
    item->setLocalPath(*path);
    // The engine reports an unknown length as the largest unsigned value.
    guint64 length = response ? webkit_uri_response_get_content_length(response) : 0;
    // The total is passed on only if it is above zero and fits a signed 64-bit number. A length of
    // 5000 stays 5000; 0 and 18446744073709551615 both become -1, for unknown.
    bool known =
        response && length > 0 && length <= static_cast<guint64>(std::numeric_limits<std::int64_t>::max());
    item->setTotalBytes(known ? static_cast<std::int64_t>(length) : -1);
    // The session of the download's own web view comes first; the retained one serves when that
    // view is gone.
    WebKitNetworkSession* session = m_session.get();
    if (WebKitWebView* view = webkit_download_get_web_view(download))
        session = webkit_web_view_get_network_session(view);
    auto cookies = session ? std::make_shared<SessionCookies>(session) : nullptr;
    item->followEngineDownload(std::move(waiting.transfer), std::move(cookies), waiting.writtenAt);
    // The engine already has the temporary file as its destination, and the item has been given
    // both that path and the chosen one.
    if (waiting.writtenAt)
        return;
    // The panel confirmed replacing an existing file.
    webkit_download_set_allow_overwrite(download, TRUE);
    // Without a temporary file the download has had no destination until now, so it writes
    // straight to the chosen path.
    webkit_download_set_destination(download, path->c_str());
}
