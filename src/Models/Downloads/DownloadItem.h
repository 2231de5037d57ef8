#pragma once

#include "Models/Downloads/DownloadStatus.h"
#include "Models/Downloads/DownloadTransfer.h"
#include "Platform/LifeToken.h"
#include "Platform/RangeDownload.h"
#include "Platform/Url.h"
#include "Platform/Uuid.h"

#include <sigc++/sigc++.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What a paused download needs to continue: the bytes so far in a partial file of our own next
// to the destination, where they came from, and the validators of that version.
struct DownloadResumeData {
    std::string url;
    std::string partialPath;
    std::int64_t byteCount = 0;
    std::int64_t totalBytes = -1;
    RangeDownload::Validators validators;
    // False when the first transfer was content-decoded, so its bytes cannot be continued.
    bool continuable = true;
    // The user agent the first request was sent with, which a resume sends too.
    std::string userAgent;
    // The cookies of the space the download began in, which a resume carries.
    std::shared_ptr<const DownloadCookies> cookies;
};

// One download. The first transfer is the engine's; pausing keeps its bytes and a resume
// continues them with a range request of our own. Published fields change on the main queue,
// so a read right after a command still shows the old value.
class DownloadItem {
public:
    DownloadItem(std::string filename, Url sourceURL);
    ~DownloadItem();
    DownloadItem(const DownloadItem&) = delete;
    DownloadItem& operator=(const DownloadItem&) = delete;

    const Uuid& id() const { return m_id; }
    const std::string& filename() const { return m_filename; }
    const Url& sourceURL() const { return m_sourceURL; }
    double progress() const { return m_progress; }
    DownloadStatus status() const { return m_status; }
    const std::optional<std::string>& localPath() const { return m_localPath; }
    // The length the response announced; -1 when it announced none.
    std::int64_t totalBytes() const { return m_totalBytes; }
    // The bytes really received so far.
    std::int64_t receivedBytes() const { return m_receivedBytes; }
    const std::optional<DownloadResumeData>& resumeData() const { return m_resumeData; }

    // Set by the save panel's answer, before the transfer writes anything.
    void setLocalPath(std::string path);
    void setTotalBytes(std::int64_t total);
    // Follows the engine's first transfer: progress, finish, failure. The cookies are the ones a
    // resume carries. The engine writes into `localPath`, or into `writtenAt` when it began before
    // the user chose the place (the file is moved to `localPath` once it is whole).
    void followEngineDownload(std::unique_ptr<DownloadTransfer> transfer,
                              std::shared_ptr<const DownloadCookies> cookies,
                              std::optional<std::string> writtenAt = std::nullopt);

    // Only a running transfer pauses; only a paused item with resume data and no transfer
    // resumes; only an item that is not final is cancelled, and its partial file removed.
    void pause();
    void resume();
    void cancel();

    // The partial file one download keeps beside its destination; two downloads to one name
    // never share it.
    static std::string partialPathFor(const std::string& localPath, const Uuid& id);

    // Emitted after any published field changes.
    sigc::signal<void()> changed;

private:
    // What the item is doing now; the published status follows it on the main queue.
    enum class Phase { idle, engineTransfer, pausing, paused, resumedTransfer, completed, failed, cancelled };

    void publishStatus(DownloadStatus status, bool completeProgress = false);
    void publishProgress();
    void keepEnginePartial();
    void engineFailed();
    void engineFinished();
    void endPause();
    void releaseEngineDownload();
    void startRangeDownload(std::string cookieHeader, unsigned generation);
    void rangeDone(bool finished);
    void completeFromPartial();

    Uuid m_id;
    std::string m_filename;
    Url m_sourceURL;
    double m_progress = 0;
    DownloadStatus m_status = DownloadStatus::downloading;
    std::optional<std::string> m_localPath;
    std::int64_t m_totalBytes = 0;
    std::int64_t m_receivedBytes = 0;
    // The engine's transfer while the first transfer runs.
    std::unique_ptr<DownloadTransfer> m_engineTransfer;
    std::optional<DownloadResumeData> m_resumeData;
    std::unique_ptr<RangeDownload> m_transfer;

    Phase m_phase = Phase::idle;
    // What resume data the engine's transfer would leave.
    DownloadResumeData m_engineRecord;
    // Where the engine's transfer writes.
    std::string m_enginePath;
    std::int64_t m_liveReceived = 0;
    std::int64_t m_liveTotal = 0;
    bool m_progressPosted = false;
    // Bumped whenever a transfer starts or stops, so late completions of an old one do nothing.
    unsigned m_generation = 0;
    LifeToken m_life;
};
