#include "Models/Downloads/DownloadItem.h"

#include "Platform/HttpHeaders.h"
#include "Platform/MainQueue.h"

#include <webkit/webkit.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::int64_t fileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

std::string responseHeader(WebKitURIResponse* response, const char* name) {
    return headerValue(response ? webkit_uri_response_get_http_headers(response) : nullptr, name);
}

// The closure of an engine signal: the item, valid while its token lives.
struct EngineHandler {
    DownloadItem* item;
    std::weak_ptr<int> alive;
};

void destroyHandler(gpointer data, GClosure*) {
    delete static_cast<EngineHandler*>(data);
}
} // namespace

DownloadItem::DownloadItem(std::string filename, Url sourceURL)
    : m_id(Uuid::random()), m_filename(std::move(filename)), m_sourceURL(std::move(sourceURL)) {}

DownloadItem::~DownloadItem() {
    releaseEngineDownload();
}

std::string DownloadItem::partialPathFor(const std::string& localPath, const Uuid& id) {
    return localPath + "." + id.string() + ".mivopart";
}

void DownloadItem::setLocalPath(std::string path) {
    m_localPath = std::move(path);
    changed.emit();
}

void DownloadItem::setTotalBytes(std::int64_t total) {
    m_totalBytes = total;
    m_liveTotal = total;
    changed.emit();
}

void DownloadItem::followEngineDownload(WebKitDownload* download, WebKitNetworkSession* session) {
    if (!download || !m_localPath || m_phase != Phase::idle)
        return;
    m_wkDownload = GObjectPtr<WebKitDownload>::retain(download);
    m_phase = Phase::engineTransfer;

    WebKitURIResponse* response = webkit_download_get_response(download);
    const char* responseUri = response ? webkit_uri_response_get_uri(response) : nullptr;
    m_engineRecord.url = responseUri && *responseUri ? responseUri : m_sourceURL.string();
    m_engineRecord.partialPath = partialPathFor(*m_localPath, m_id);
    m_engineRecord.totalBytes = m_totalBytes;
    m_engineRecord.validators = {responseHeader(response, "ETag"), responseHeader(response, "Last-Modified")};
    std::string encoding = responseHeader(response, "Content-Encoding");
    // The engine stores decoded bytes, which a range of the encoded body cannot continue.
    m_engineRecord.continuable = encoding.empty() || encoding == "identity";
    m_engineRecord.session = GObjectPtr<WebKitNetworkSession>::retain(session);
    // A resume sends the user agent the engine sent: the space's own.
    WebKitURIRequest* request = webkit_download_get_request(download);
    m_engineRecord.userAgent =
        headerValue(request ? webkit_uri_request_get_http_headers(request) : nullptr, "User-Agent");
    if (WebKitWebView* view = webkit_download_get_web_view(download);
        view && m_engineRecord.userAgent.empty())
        if (const char* agent = webkit_settings_get_user_agent(webkit_web_view_get_settings(view)))
            m_engineRecord.userAgent = agent;

    auto connect = [this, download](const char* signal, GCallback callback) {
        m_engineHandlers.push_back(g_signal_connect_data(download, signal, callback,
                                                         new EngineHandler{this, m_alive}, destroyHandler,
                                                         static_cast<GConnectFlags>(0)));
    };
    connect("received-data", G_CALLBACK(+[](WebKitDownload* source, guint64, gpointer data) {
                auto* handler = static_cast<EngineHandler*>(data);
                if (handler->alive.expired() || handler->item->m_wkDownload.get() != source)
                    return;
                handler->item->m_liveReceived =
                    static_cast<std::int64_t>(webkit_download_get_received_data_length(source));
                handler->item->publishProgress();
            }));
    connect("failed", G_CALLBACK(+[](WebKitDownload* source, GError*, gpointer data) {
                auto* handler = static_cast<EngineHandler*>(data);
                if (!handler->alive.expired() && handler->item->m_wkDownload.get() == source)
                    handler->item->engineFailed();
            }));
    connect("finished", G_CALLBACK(+[](WebKitDownload* source, gpointer data) {
                auto* handler = static_cast<EngineHandler*>(data);
                if (!handler->alive.expired() && handler->item->m_wkDownload.get() == source)
                    handler->item->engineFinished();
            }));
}

void DownloadItem::releaseEngineDownload() {
    if (m_wkDownload)
        for (auto id : m_engineHandlers)
            g_signal_handler_disconnect(m_wkDownload.get(), id);
    m_engineHandlers.clear();
    m_wkDownload.reset();
}

void DownloadItem::publishStatus(DownloadStatus status, bool completeProgress) {
    MainQueue::post(std::weak_ptr<int>(m_alive), [this, status, completeProgress] {
        m_status = status;
        if (completeProgress) {
            m_progress = 1.0;
            m_receivedBytes = m_liveReceived;
        }
        changed.emit();
    });
}

void DownloadItem::publishProgress() {
    // Many chunks arrive per turn; one queued update carries the latest counts.
    if (m_progressPosted)
        return;
    m_progressPosted = true;
    MainQueue::post(std::weak_ptr<int>(m_alive), [this] {
        m_progressPosted = false;
        m_receivedBytes = m_liveReceived;
        m_totalBytes = m_liveTotal;
        if (m_totalBytes > 0)
            m_progress =
                std::min(1.0, static_cast<double>(m_receivedBytes) / static_cast<double>(m_totalBytes));
        changed.emit();
    });
}

void DownloadItem::keepEnginePartial() {
    const std::string& partial = m_engineRecord.partialPath;
    ::unlink(partial.c_str());
    // The engine deletes its own file when cancelled; a second name keeps the bytes it wrote.
    std::string engineFile = *m_localPath + ".wkdownload";
    if (::link(engineFile.c_str(), partial.c_str()) == 0)
        return;
    // Already moved into place: the transfer may have ended before the cancel arrives.
    if (fileSize(engineFile) < 0 && fileSize(*m_localPath) > 0 &&
        ::link(m_localPath->c_str(), partial.c_str()) == 0)
        return;
    // A folder without hard links: a copy holds the bytes written so far.
    GObjectPtr<GFile> from = GObjectPtr<GFile>::adopt(g_file_new_for_path(engineFile.c_str()));
    GObjectPtr<GFile> to = GObjectPtr<GFile>::adopt(g_file_new_for_path(partial.c_str()));
    if (g_file_copy(from.get(), to.get(), G_FILE_COPY_OVERWRITE, nullptr, nullptr, nullptr, nullptr))
        return;
    // Nothing written yet: resuming starts from zero.
    if (FILE* empty = std::fopen(partial.c_str(), "wb"))
        std::fclose(empty);
}

void DownloadItem::pause() {
    if (m_phase == Phase::engineTransfer) {
        m_phase = Phase::pausing;
        keepEnginePartial();
        webkit_download_cancel(m_wkDownload.get());
        return;
    }
    if (m_phase != Phase::resumedTransfer)
        return;
    ++m_generation;
    if (m_transfer) {
        m_resumeData->validators = m_transfer->validators();
        m_resumeData->totalBytes = m_transfer->total();
        m_transfer.reset();
    }
    m_resumeData->byteCount = std::max<std::int64_t>(fileSize(m_resumeData->partialPath), 0);
    m_liveReceived = m_resumeData->byteCount;
    m_phase = Phase::paused;
    publishProgress();
    publishStatus(DownloadStatus::paused);
}

void DownloadItem::engineFailed() {
    if (m_phase == Phase::pausing) {
        endPause();
        return;
    }
    releaseEngineDownload();
    if (m_phase == Phase::engineTransfer) {
        m_phase = Phase::failed;
        publishStatus(DownloadStatus::failed);
    }
}

void DownloadItem::engineFinished() {
    // After `failed` the engine still reports `finished`; by then the item is no longer in a transfer.
    Phase phase = m_phase;
    releaseEngineDownload();
    if (phase != Phase::engineTransfer && phase != Phase::pausing)
        return;
    if (phase == Phase::pausing)
        ::unlink(m_engineRecord.partialPath.c_str());
    m_phase = Phase::completed;
    std::int64_t size = fileSize(*m_localPath);
    if (size >= 0)
        m_liveReceived = size;
    publishStatus(DownloadStatus::completed, true);
}

void DownloadItem::endPause() {
    releaseEngineDownload();
    DownloadResumeData record = m_engineRecord;
    record.byteCount = fileSize(record.partialPath);
    if (record.byteCount < 0) {
        m_resumeData.reset();
    } else {
        // The engine had written the whole file: the pause came too late to matter.
        if (record.totalBytes > 0 && record.byteCount == record.totalBytes && record.continuable) {
            m_resumeData = std::move(record);
            completeFromPartial();
            return;
        }
        m_liveReceived = record.byteCount;
        m_resumeData = std::move(record);
    }
    m_phase = Phase::paused;
    publishProgress();
    publishStatus(DownloadStatus::paused);
}

void DownloadItem::resume() {
    if (m_phase != Phase::paused || !m_resumeData || m_transfer)
        return;
    m_phase = Phase::resumedTransfer;
    unsigned generation = ++m_generation;
    publishStatus(DownloadStatus::downloading);
    WebKitNetworkSession* session = m_resumeData->session.get();
    if (!session) {
        startRangeDownload({}, generation);
        return;
    }
    struct CookieRequest {
        DownloadItem* item;
        std::weak_ptr<int> alive;
        unsigned generation;
    };
    webkit_cookie_manager_get_cookies(
        webkit_network_session_get_cookie_manager(session), m_resumeData->url.c_str(), nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<CookieRequest> request(static_cast<CookieRequest*>(data));
            GList* cookies =
                webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
            std::string header;
            for (GList* link = cookies; link; link = link->next) {
                auto* cookie = static_cast<SoupCookie*>(link->data);
                if (!header.empty())
                    header += "; ";
                header += soup_cookie_get_name(cookie);
                header += "=";
                header += soup_cookie_get_value(cookie);
            }
            g_list_free_full(cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
            if (!request->alive.expired())
                request->item->startRangeDownload(std::move(header), request->generation);
        },
        new CookieRequest{this, m_alive, generation});
}

void DownloadItem::startRangeDownload(std::string cookieHeader, unsigned generation) {
    if (generation != m_generation || m_phase != Phase::resumedTransfer)
        return;
    RangeDownload::Request request{m_resumeData->url,        m_resumeData->partialPath,
                                   m_resumeData->totalBytes, m_resumeData->validators,
                                   std::move(cookieHeader),  m_resumeData->continuable,
                                   m_resumeData->userAgent};
    // The transfer is owned here and stops when dropped, so its callbacks never outlive the item.
    m_transfer = std::make_unique<RangeDownload>(
        std::move(request), RangeDownload::Callbacks{[this](std::int64_t received, std::int64_t total) {
                                                         m_liveReceived = received;
                                                         m_liveTotal = total;
                                                         publishProgress();
                                                     },
                                                     [this](bool finished) { rangeDone(finished); }});
}

void DownloadItem::rangeDone(bool finished) {
    ++m_generation;
    m_resumeData->validators = m_transfer->validators();
    m_resumeData->totalBytes = m_transfer->total();
    m_resumeData->byteCount = std::max<std::int64_t>(fileSize(m_resumeData->partialPath), 0);
    if (finished) {
        completeFromPartial();
        return;
    }
    m_transfer.reset();
    m_phase = Phase::failed;
    publishStatus(DownloadStatus::failed);
}

void DownloadItem::completeFromPartial() {
    m_transfer.reset();
    const std::string& partial = m_resumeData->partialPath;
    struct stat from {
    }, to{};
    // The engine may already have moved its file into place: then both names are one file, which
    // rename leaves as it is.
    bool sameFile = ::stat(partial.c_str(), &from) == 0 && ::stat(m_localPath->c_str(), &to) == 0 &&
                    from.st_dev == to.st_dev && from.st_ino == to.st_ino;
    if (sameFile ? ::unlink(partial.c_str()) != 0 : std::rename(partial.c_str(), m_localPath->c_str()) != 0) {
        m_phase = Phase::failed;
        publishStatus(DownloadStatus::failed);
        return;
    }
    m_phase = Phase::completed;
    m_liveReceived = std::max<std::int64_t>(fileSize(*m_localPath), 0);
    publishStatus(DownloadStatus::completed, true);
}

void DownloadItem::cancel() {
    switch (m_phase) {
    case Phase::completed:
    case Phase::failed:
    case Phase::cancelled:
        return;
    case Phase::idle:
    case Phase::engineTransfer:
    case Phase::pausing:
        // A pause has cancelled the engine's transfer already; a second cancel crashes the engine.
        if (m_wkDownload && m_phase != Phase::pausing)
            webkit_download_cancel(m_wkDownload.get());
        releaseEngineDownload();
        break;
    case Phase::paused:
    case Phase::resumedTransfer:
        ++m_generation;
        m_transfer.reset();
        break;
    }
    if (!m_engineRecord.partialPath.empty())
        ::unlink(m_engineRecord.partialPath.c_str());
    m_phase = Phase::cancelled;
    publishStatus(DownloadStatus::cancelled);
}
