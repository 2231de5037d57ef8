#pragma once

#include "Models/Downloads/DownloadItem.h"
#include "Platform/LifeToken.h"

#include <sigc++/sigc++.h>

#include <memory>
#include <vector>

// Every download of this run, newest first, and whether the downloads panel is shown. Nothing
// of it is stored.
class DownloadManager {
public:
    DownloadManager();
    ~DownloadManager();

    // Returns the new item at once; it is put at the front of the list, and the panel opened,
    // on the next turn of the main queue.
    std::shared_ptr<DownloadItem> addDownload(const std::string& filename, const Url& url);

    const std::vector<std::shared_ptr<DownloadItem>>& downloads() const { return m_downloads; }
    // Items downloading or paused.
    int activeCount() const;
    // Removes the completed, failed and cancelled items, keeping the others in their order.
    void clearCompleted();

    bool showPanel() const { return m_showPanel; }
    void setShowPanel(bool value);

    // Emitted after the list, the panel flag or any listed item changes.
    sigc::signal<void()> changed;

private:
    std::vector<std::shared_ptr<DownloadItem>> m_downloads;
    std::vector<sigc::connection> m_itemConnections;
    bool m_showPanel = false;
    LifeToken m_life;
};
