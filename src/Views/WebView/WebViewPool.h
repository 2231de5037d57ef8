#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/Uuid.h"
#include "Views/WebView/ClosedPageWatch.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/WebViewConfiguration.h"

#include <sigc++/signal.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Makes the web views of tabs and keeps those of closed tabs for reuse by new tabs of the same
// space: at most three per space, the last one handed back handed out first. A new web view is
// related to a live one of its space on the same session, so the tabs of a space share one web
// process; spaces never share one. Used on the main thread only.
class WebViewPool {
public:
    static constexpr std::size_t maxPoolSizePerProfile = 3;

    WebViewPool();
    WebViewPool(const WebViewPool&) = delete;
    WebViewPool& operator=(const WebViewPool&) = delete;

    // An idle web view of the space made with an equal configuration that already shows the
    // blank page, else a new one made from the given configuration (in the web process of a live
    // view of the space on the same session, if any). Idle views of the space whose configuration
    // differs are dropped.
    std::shared_ptr<EngineWebView> dequeueWebView(const Profile& profile, WebViewConfiguration configuration);
    // A new web view from the configuration, in the web process of a live view of the space on the
    // same session if there is one.
    std::shared_ptr<EngineWebView> makeWebView(const Uuid& profileID, WebViewConfiguration configuration);
    // Takes back the web view of a closed tab: it stops and shows the blank page at once, and is
    // kept unless the space already holds the most idle views. A page that holds on to its web
    // process instead has that process ended (ClosedPageWatch).
    void enqueueWebView(std::shared_ptr<EngineWebView> webView, const Uuid& profileID);
    // Drops the idle views of one space, or of every space without an id.
    void clearPool(const std::optional<Uuid>& profileID = std::nullopt);
    std::size_t idleCount(const Uuid& profileID) const;

    // Emitted with each web view the pool makes, as it is made.
    sigc::signal<void(const std::shared_ptr<EngineWebView>&)> webViewMade;

private:
    // A live web view of the space on the configuration's session, from those this pool made.
    WebKitWebView* relatedView(const Uuid& profileID, const WebViewConfiguration& configuration);

    std::map<Uuid, std::vector<std::shared_ptr<EngineWebView>>> m_pool;
    // Every web view made for a space, in tabs or idle here, while it lives.
    std::map<Uuid, std::vector<std::weak_ptr<EngineWebView>>> m_made;
    // The views of closed tabs whose page has not given way to the blank page yet.
    ClosedPageWatch m_closedPages;
};
