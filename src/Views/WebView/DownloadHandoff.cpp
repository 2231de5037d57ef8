#include "Views/WebView/DownloadHandoff.h"

#include "Models/Downloads/DownloadPolicy.h"
#include "Platform/HttpHeaders.h"

#include <limits>

namespace {
struct DestinationHandler {
    DownloadHandoff* handoff;
    std::weak_ptr<int> alive;
};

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
        const std::string& path = url->path();
        if (gchar* segment = g_uri_unescape_string(path.substr(path.rfind('/') + 1).c_str(), "/")) {
            std::string name = segment;
            g_free(segment);
            if (isUsableName(name))
                return name;
        }
    }
    return "download";
}

} // namespace

DownloadHandoff::DownloadHandoff(WebKitWebView* webView, DownloadManager& manager, SavePanel& panel)
    : m_webView(webView), m_manager(manager), m_panel(panel) {
    g_object_add_weak_pointer(G_OBJECT(m_webView), reinterpret_cast<gpointer*>(&m_webView));
    m_session = GObjectPtr<WebKitNetworkSession>::retain(webkit_web_view_get_network_session(webView));
    if (m_session)
        m_startedHandler =
            g_signal_connect(m_session.get(), "download-started", G_CALLBACK(onDownloadStarted), this);
}

DownloadHandoff::~DownloadHandoff() {
    if (m_startedHandler)
        g_signal_handler_disconnect(m_session.get(), m_startedHandler);
    if (m_webView)
        g_object_remove_weak_pointer(G_OBJECT(m_webView), reinterpret_cast<gpointer*>(&m_webView));
    // Nobody is left to hear the panel's answer.
    for (auto* download : m_waiting) {
        webkit_download_cancel(download);
        g_object_unref(download);
    }
}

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
    if (handoff->m_webView && webkit_download_get_web_view(download) == handoff->m_webView)
        handoff->take(download);
}

void DownloadHandoff::take(WebKitDownload* download) {
    g_signal_connect_data(
        download, "decide-destination",
        G_CALLBACK(+[](WebKitDownload* source, const char* suggestedName, gpointer data) -> gboolean {
            auto* handler = static_cast<DestinationHandler*>(data);
            if (handler->alive.expired()) {
                webkit_download_cancel(source);
                return TRUE;
            }
            handler->handoff->chooseDestination(source, destinationName(source, suggestedName));
            return TRUE;
        }),
        new DestinationHandler{this, m_alive},
        [](gpointer data, GClosure*) { delete static_cast<DestinationHandler*>(data); },
        static_cast<GConnectFlags>(0));
}

void DownloadHandoff::chooseDestination(WebKitDownload* download, const std::string& suggestedName) {
    m_waiting.insert(static_cast<WebKitDownload*>(g_object_ref(download)));
    std::weak_ptr<int> alive = m_alive;
    m_panel.chooseDestination(suggestedName,
                              [this, alive, download, suggestedName](std::optional<std::string> path) {
                                  if (alive.expired())
                                      return;
                                  if (!m_waiting.erase(download))
                                      return;
                                  destinationChosen(download, suggestedName, path);
                                  g_object_unref(download);
                              });
}

void DownloadHandoff::destinationChosen(WebKitDownload* download, const std::string& suggestedName,
                                        const std::optional<std::string>& path) {
    if (!path) {
        webkit_download_cancel(download);
        return;
    }
    WebKitURIResponse* response = webkit_download_get_response(download);
    const char* responseUri = response ? webkit_uri_response_get_uri(response) : nullptr;
    auto source = Url::parse(responseUri ? responseUri : "");
    if (!source)
        source = Url::parse("about:blank");
    auto item = m_manager.addDownload(suggestedName, *source);
    item->setLocalPath(*path);
    // The engine reports an unknown length as the largest unsigned value.
    guint64 length = response ? webkit_uri_response_get_content_length(response) : 0;
    bool known =
        response && length > 0 && length <= static_cast<guint64>(std::numeric_limits<std::int64_t>::max());
    item->setTotalBytes(known ? static_cast<std::int64_t>(length) : -1);
    WebKitNetworkSession* session = m_session.get();
    if (WebKitWebView* view = webkit_download_get_web_view(download))
        session = webkit_web_view_get_network_session(view);
    item->followEngineDownload(download, session);
    // The panel confirmed replacing an existing file.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, path->c_str());
}
