#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Views/WebView/ScriptedSavePanel.h"
#include "support/MainLoop.h"

#include <webkit/webkit.h>

#include <memory>
#include <string>

// Loads the address in the web view, answers the save panel's request with the path and gives
// the download once the list holds it: null when the request or the download never comes.
inline std::shared_ptr<DownloadItem> downloadTo(WebKitWebView* view, const std::string& url,
                                                ScriptedSavePanel& panel, DownloadManager& list,
                                                const std::string& path) {
    std::size_t asked = panel.requests.size();
    std::size_t listed = list.downloads().size();
    webkit_web_view_load_uri(view, url.c_str());
    if (!runUntil([&] { return panel.requests.size() > asked; }))
        return nullptr;
    panel.requests.back().answer(path);
    if (!runUntil([&] { return list.downloads().size() > listed; }))
        return nullptr;
    return list.downloads().front();
}

// Waits until the download is in the state.
inline bool settlesAs(const std::shared_ptr<DownloadItem>& item, DownloadStatus status) {
    return runUntil([&] { return item->status() == status; });
}
