/*
 * Adapts an engine download and an engine network session to the model's download interfaces. The
 * transfer keeps hold of the download and hears of received data, failure and finish through
 * static handlers that get the object itself as their last argument; the cookie class answers
 * through a callback.
 */
#pragma once

#include "Models/Downloads/DownloadTransfer.h"
#include "Platform/GObjectPtr.h"
#include "Platform/SignalConnection.h"

#include <webkit/webkit.h>

#include <vector>

// The engine's side of a download: its transfer, followed by the download's item.
class EngineDownloadTransfer final : public DownloadTransfer {
public:
    explicit EngineDownloadTransfer(WebKitDownload* download);

    std::string responseUrl() const override;
    std::string responseHeader(const char* name) const override;
    std::string requestUserAgent() const override;
    void follow(Events events) override;
    void cancel() override;

private:
    static void onReceivedData(WebKitDownload* download, guint64, gpointer self);
    static void onFailed(WebKitDownload*, GError*, gpointer self);
    static void onFinished(WebKitDownload*, gpointer self);

    GObjectPtr<WebKitDownload> m_download;
    Events m_events;
    // Declared last and so destroyed first: the connections go before the events and the download
    // that their handlers use.
    std::vector<SignalConnection> m_connections;
};

// The cookies of an engine network session.
class SessionCookies final : public DownloadCookies {
public:
    explicit SessionCookies(WebKitNetworkSession* session);
    void cookieHeader(const std::string& url, std::function<void(std::string header)> done) const override;

private:
    GObjectPtr<WebKitNetworkSession> m_session;
};
