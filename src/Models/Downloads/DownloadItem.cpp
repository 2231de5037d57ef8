#include "Models/Downloads/DownloadItem.h"

#include "Platform/Files.h"
#include "Platform/GObjectPtr.h"
#include "Platform/MainQueue.h"

#include <gio/gio.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

DownloadItem::DownloadItem(std::string filename, Url sourceURL)
    : m_id(Uuid::random()), m_filename(std::move(filename)), m_sourceURL(std::move(sourceURL)) {}

// Dropping the engine's transfer ends its reports without cancelling it, and a partial file stays
// on disk.
DownloadItem::~DownloadItem() {
    releaseEngineDownload();
}

// With id X, "/d/a.zip" gives "/d/a.zip.X.mivopart". Staying in the destination's folder lets
// completeFromPartial finish with a plain rename.
std::string DownloadItem::partialPathFor(const std::string& localPath, const Uuid& id) {
    return localPath + "." + id.string() + ".mivopart";
}

void DownloadItem::setLocalPath(std::string path) {
    m_localPath = std::move(path);
    changed.emit();
}

// Both totals are set because publishProgress copies the live one over the published one; a total
// set only in m_totalBytes would be lost at the next report.
void DownloadItem::setTotalBytes(std::int64_t total) {
    m_totalBytes = total;
    m_liveTotal = total;
    changed.emit();
}

void DownloadItem::followEngineDownload(std::unique_ptr<DownloadTransfer> transfer,
                                        std::shared_ptr<const DownloadCookies> cookies,
                                        std::optional<std::string> writtenAt) {
    if (!transfer || !m_localPath || m_phase != Phase::idle)
        return;
    m_engineTransfer = std::move(transfer);
    m_phase = Phase::engineTransfer;
    m_enginePath = writtenAt.value_or(*m_localPath);

    std::string responseUrl = m_engineTransfer->responseUrl();
    m_engineRecord.url = !responseUrl.empty() ? responseUrl : m_sourceURL.string();
    m_engineRecord.partialPath = partialPathFor(*m_localPath, m_id);
    m_engineRecord.totalBytes = m_totalBytes;
    m_engineRecord.validators = {m_engineTransfer->responseHeader("ETag"),
                                 m_engineTransfer->responseHeader("Last-Modified")};
    std::string encoding = m_engineTransfer->responseHeader("Content-Encoding");
    // The engine stores decoded bytes, which a range of the encoded body cannot continue.
    m_engineRecord.continuable = encoding.empty() || encoding == "identity";
    m_engineRecord.cookies = std::move(cookies);
    // A resume sends the user agent the engine sent: the space's own.
    m_engineRecord.userAgent = m_engineTransfer->requestUserAgent();

    // The transfer is owned here and reports nothing once dropped, so no report outlives the item.
    m_engineTransfer->follow({[this](std::int64_t received) {
                                  m_liveReceived = received;
                                  publishProgress();
                              },
                              [this] { engineFailed(); }, [this] { engineFinished(); }});
}

void DownloadItem::releaseEngineDownload() {
    m_engineTransfer.reset();
}

void DownloadItem::publishStatus(DownloadStatus status, bool completeProgress) {
    MainQueue::post(m_life.guard([this, status, completeProgress] {
        m_status = status;
        // Completion forces 1.0 because publishProgress leaves the fraction alone when the total
        // is unknown.
        if (completeProgress) {
            m_progress = 1.0;
            m_receivedBytes = m_liveReceived;
        }
        changed.emit();
    }));
}

void DownloadItem::publishProgress() {
    // Many chunks arrive per turn; one queued update carries the latest counts.
    if (m_progressPosted)
        return;
    m_progressPosted = true;
    MainQueue::post(m_life.guard([this] {
        // Cleared before the signal, so progress reported by a handler queues a new update.
        m_progressPosted = false;
        m_receivedBytes = m_liveReceived;
        m_totalBytes = m_liveTotal;
        // A total of 0 or -1 leaves the fraction as it was. The cap matters when more arrives than
        // was announced: 120 bytes of 100 give 1.0, not 1.2.
        if (m_totalBytes > 0)
            m_progress =
                std::min(1.0, static_cast<double>(m_receivedBytes) / static_cast<double>(m_totalBytes));
        changed.emit();
    }));
}

void DownloadItem::keepEnginePartial() {
    const std::string& partial = m_engineRecord.partialPath;
    ::unlink(partial.c_str());
    // The engine deletes its own file when cancelled; a second name keeps the bytes it wrote.
    std::string engineFile = m_enginePath + ".wkdownload";
    if (::link(engineFile.c_str(), partial.c_str()) == 0)
        return;
    // Already moved into place: the transfer may have ended before the cancel arrives.
    if (Files::size(engineFile) < 0 && Files::size(m_enginePath) > 0 &&
        ::link(m_enginePath.c_str(), partial.c_str()) == 0)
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

// An engine transfer pauses in two steps: this starts it, and the engine's failure report ends it
// in endPause. A range transfer pauses entirely here.
void DownloadItem::pause() {
    if (m_phase == Phase::engineTransfer) {
        // Set before the cancel, so that the failure it causes is read as the end of a pause.
        m_phase = Phase::pausing;
        keepEnginePartial();
        m_engineTransfer->cancel();
        return;
    }
    if (m_phase != Phase::resumedTransfer)
        return;
    ++m_generation;
    // There is no transfer yet while the cookies are being looked up; the record then keeps its
    // earlier validators and total.
    if (m_transfer) {
        m_resumeData->validators = m_transfer->validators();
        m_resumeData->totalBytes = m_transfer->total();
        m_transfer.reset();
    }
    m_resumeData->byteCount = std::max<std::int64_t>(Files::size(m_resumeData->partialPath), 0);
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
    // Written before the user chose the place: it goes there now, whole.
    if (m_enginePath != *m_localPath && !Files::move(m_enginePath, *m_localPath)) {
        ::unlink(m_enginePath.c_str());
        m_phase = Phase::failed;
        publishStatus(DownloadStatus::failed);
        return;
    }
    m_phase = Phase::completed;
    std::int64_t size = Files::size(*m_localPath);
    if (size >= 0)
        m_liveReceived = size;
    publishStatus(DownloadStatus::completed, true);
}

void DownloadItem::endPause() {
    releaseEngineDownload();
    // Copied, not moved, because cancel still needs the partial path in m_engineRecord.
    DownloadResumeData record = m_engineRecord;
    record.byteCount = Files::size(record.partialPath);
    // Without a partial file there is no resume data, and resume then returns at once.
    if (record.byteCount < 0) {
        m_resumeData.reset();
    } else {
        // The engine had written the whole file: the pause came too late to matter.
        if (record.totalBytes > 0 && record.byteCount == record.totalBytes && record.continuable) {
            // With 1000 bytes announced, 1000 on disk complete the download, while 400 leave it
            // paused. Decoded bytes are excluded, as their count says nothing about the encoded
            // length. The record is stored first because completeFromPartial reads it.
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
    // Without a cookie source the request starts now with an empty header; otherwise it waits for
    // the answer.
    if (!m_resumeData->cookies) {
        startRangeDownload({}, generation);
        return;
    }
    m_resumeData->cookies->cookieHeader(m_resumeData->url,
                                        m_life.guard([this, generation](std::string header) {
                                            startRangeDownload(std::move(header), generation);
                                        }));
}

void DownloadItem::startRangeDownload(std::string cookieHeader, unsigned generation) {
    // The phase alone is not enough. If resume sets generation 1, pause 2 and another resume 3,
    // the phase is again resumedTransfer when the first cookie answer arrives, but its 1 no longer
    // matches.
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
    // Read before the transfer is dropped. On failure the record and partial file remain, though
    // resume accepts only a paused item.
    m_resumeData->validators = m_transfer->validators();
    m_resumeData->totalBytes = m_transfer->total();
    m_resumeData->byteCount = std::max<std::int64_t>(Files::size(m_resumeData->partialPath), 0);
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
    // Rename replaces a file already at the destination. If the partial file is missing, the stat
    // check is false and the rename fails, so the item fails.
    if (sameFile ? ::unlink(partial.c_str()) != 0 : std::rename(partial.c_str(), m_localPath->c_str()) != 0) {
        m_phase = Phase::failed;
        publishStatus(DownloadStatus::failed);
        return;
    }
    m_phase = Phase::completed;
    m_liveReceived = std::max<std::int64_t>(Files::size(*m_localPath), 0);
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
        if (m_engineTransfer && m_phase != Phase::pausing)
            m_engineTransfer->cancel();
        // With the transfer dropped, the failure that follows a cancel goes unheard and cannot
        // replace the cancelled status.
        releaseEngineDownload();
        break;
    case Phase::paused:
    case Phase::resumedTransfer:
        ++m_generation;
        m_transfer.reset();
        break;
    }
    // The path is empty until followEngineDownload has run. A resumed transfer writes to this same
    // path, so one unlink covers both kinds.
    if (!m_engineRecord.partialPath.empty())
        ::unlink(m_engineRecord.partialPath.c_str());
    m_phase = Phase::cancelled;
    publishStatus(DownloadStatus::cancelled);
}
