/*
 * Keeps the download list and relays each listed item's changes through one signal. m_downloads
 * and m_itemConnections run in parallel, one connection per item at the same index, so each change
 * to one must be made to the other.
 */
#include "Models/Downloads/DownloadManager.h"

#include "Platform/MainQueue.h"

#include <algorithm>

#include <unistd.h>

DownloadManager::DownloadManager() = default;

// The slots capture this manager, and items are shared, so one may outlive it and still emit.
DownloadManager::~DownloadManager() {
    for (auto& connection : m_itemConnections)
        connection.disconnect();
}

std::shared_ptr<DownloadItem> DownloadManager::addDownload(const std::string& filename, const Url& url) {
    auto item = std::make_shared<DownloadItem>(filename, url);
    // The task holds its own reference, so the item lives until it is listed even if the caller
    // drops it.
    MainQueue::post(m_life.guard([this, item] {
        m_downloads.insert(m_downloads.begin(), item);
        m_itemConnections.insert(m_itemConnections.begin(),
                                 item->changed.connect([this] { changed.emit(); }));
        m_showPanel = true;
        changed.emit();
    }));
    return item;
}

int DownloadManager::activeCount() const {
    return static_cast<int>(std::count_if(m_downloads.begin(), m_downloads.end(), [](const auto& item) {
        return item->status() == DownloadStatus::downloading || item->status() == DownloadStatus::paused;
    }));
}

void DownloadManager::clearCompleted() {
    std::vector<std::shared_ptr<DownloadItem>> kept;
    std::vector<sigc::connection> keptConnections;
    for (std::size_t i = 0; i < m_downloads.size(); ++i) {
        auto status = m_downloads[i]->status();
        if (status == DownloadStatus::downloading || status == DownloadStatus::paused) {
            kept.push_back(m_downloads[i]);
            keptConnections.push_back(m_itemConnections[i]);
        } else {
            // Someone else may still hold the item; its later changes must not reach the list.
            m_itemConnections[i].disconnect();
            // A failed transfer's bytes would stay in the user's folder for good once unlisted.
            if (status == DownloadStatus::failed && m_downloads[i]->resumeData())
                ::unlink(m_downloads[i]->resumeData()->partialPath.c_str());
        }
    }
    m_downloads = std::move(kept);
    m_itemConnections = std::move(keptConnections);
    changed.emit();
}

void DownloadManager::setShowPanel(bool value) {
    // Signalling only real changes lets a handler write the same value back without looping.
    if (m_showPanel == value)
        return;
    m_showPanel = value;
    changed.emit();
}
