/*
 * Turns WebKit's download signals into calls on a follower's callbacks, and builds a cookie header
 * from a network session's cookie store. The signal handlers record the end in two flags and call
 * whatever callbacks are stored at that moment. follow() stores the callbacks and posts one replay
 * of what came earlier, so a follower may join late. The cookie lookup is separate and answers
 * through its own callback.
 */
#include "Views/WebView/EngineDownloadTransfer.h"

#include "Platform/HttpHeaders.h"
#include "Platform/MainQueue.h"

#include <memory>

EngineDownloadTransfer::EngineDownloadTransfer(WebKitDownload* download)
    : m_download(GObjectPtr<WebKitDownload>::retain(download)) {
    // The handlers receive a raw this. m_connections is declared last, so it is destroyed first,
    // while the flags and callbacks the handlers use still exist.
    m_connections.emplace_back(m_download.get(), "received-data", G_CALLBACK(onReceivedData), this);
    m_connections.emplace_back(m_download.get(), "failed", G_CALLBACK(onFailed), this);
    m_connections.emplace_back(m_download.get(), "finished", G_CALLBACK(onFinished), this);
}

std::string EngineDownloadTransfer::responseUrl() const {
    // There is no response until the server has answered; the address is then an empty string.
    WebKitURIResponse* response = webkit_download_get_response(m_download.get());
    const char* uri = response ? webkit_uri_response_get_uri(response) : nullptr;
    return uri ? uri : "";
}

std::string EngineDownloadTransfer::responseHeader(const char* name) const {
    WebKitURIResponse* response = webkit_download_get_response(m_download.get());
    return headerValue(response ? webkit_uri_response_get_http_headers(response) : nullptr, name);
}

// The request's own header wins over the view's setting. With neither, or with no view left to
// ask, the result is empty.
std::string EngineDownloadTransfer::requestUserAgent() const {
    WebKitURIRequest* request = webkit_download_get_request(m_download.get());
    std::string agent =
        headerValue(request ? webkit_uri_request_get_http_headers(request) : nullptr, "User-Agent");
    // The request may not carry it; the view's settings hold what the engine sends.
    if (WebKitWebView* view = webkit_download_get_web_view(m_download.get()); view && agent.empty())
        if (const char* configured = webkit_settings_get_user_agent(webkit_web_view_get_settings(view)))
            agent = configured;
    return agent;
}

void EngineDownloadTransfer::follow(Events events) {
    m_events = std::move(events);
    // What happened before, told on the main loop as the engine's own reports are (the follower
    // may let this transfer go when it hears the end). Failed comes before the engine's finished,
    // which is then no completion.
    MainQueue::post(m_life.guard([this, failed = m_failed, finished = m_finished] {
        // Read when the task runs, so the count includes data that came since follow(); zero bytes
        // are not reported.
        if (auto received = webkit_download_get_received_data_length(m_download.get());
            received > 0 && m_events.progress)
            m_events.progress(static_cast<std::int64_t>(received));
        if (failed) {
            if (auto report = m_events.failed)
                report();
        } else if (finished) {
            if (auto report = m_events.finished)
                report();
        }
    }));
}

void EngineDownloadTransfer::cancel() {
    // WebKit reports a cancelled download through its failed signal, so onFailed runs and the
    // transfer counts as failed.
    webkit_download_cancel(m_download.get());
}

void EngineDownloadTransfer::onReceivedData(WebKitDownload* download, guint64, gpointer self) {
    auto& events = static_cast<EngineDownloadTransfer*>(self)->m_events;
    // The signal carries the size of the new piece, but the follower gets the running total:
    // pieces of 100 and 50 bytes report 100, then 150.
    if (events.progress)
        events.progress(static_cast<std::int64_t>(webkit_download_get_received_data_length(download)));
}

// The item may drop this transfer while it hears the end, so the report runs from a copy.
void EngineDownloadTransfer::onFailed(WebKitDownload*, GError*, gpointer self) {
    auto* transfer = static_cast<EngineDownloadTransfer*>(self);
    // Set before the report, because this transfer may be gone after it.
    transfer->m_failed = true;
    if (auto failed = transfer->m_events.failed)
        failed();
}

void EngineDownloadTransfer::onFinished(WebKitDownload*, gpointer self) {
    auto* transfer = static_cast<EngineDownloadTransfer*>(self);
    // WebKit emits finished after a failure too, so this flag alone does not mean success; the
    // replay tests the failure first.
    transfer->m_finished = true;
    if (auto finished = transfer->m_events.finished)
        finished();
}

SessionCookies::SessionCookies(WebKitNetworkSession* session)
    : m_session(GObjectPtr<WebKitNetworkSession>::retain(session)) {}

void SessionCookies::cookieHeader(const std::string& url, std::function<void(std::string)> done) const {
    using Done = std::function<void(std::string)>;
    webkit_cookie_manager_get_cookies(
        webkit_network_session_get_cookie_manager(m_session.get()), url.c_str(), nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Takes back the callback allocated for the C call below, so it is freed once the
            // answer is given. Nothing here uses the SessionCookies object, which may be gone by
            // then.
            std::unique_ptr<Done> done(static_cast<Done*>(data));
            // A failed lookup gives a null list: the loop is skipped and the caller still gets its
            // answer, an empty header.
            GList* cookies =
                webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
            std::string header;
            for (GList* link = cookies; link; link = link->next) {
                auto* cookie = static_cast<SoupCookie*>(link->data);
                // Separates pairs without a trailing mark: a=1 and b=2 become "a=1; b=2".
                if (!header.empty())
                    header += "; ";
                header += soup_cookie_get_name(cookie);
                header += "=";
                header += soup_cookie_get_value(cookie);
            }
            // The list and its cookies belong to this callback; the header already holds copies of
            // their text.
            g_list_free_full(cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
            (*done)(std::move(header));
        },
        new Done(std::move(done)));
}
