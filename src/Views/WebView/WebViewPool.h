#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Platform/Uuid.h"
#include "Views/WebView/ClosedPageWatch.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/WebViewConfiguration.h"

#include <glibmm/refptr.h>
#include <sigc++/connection.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Gtk {
class Application;
}
class BrowserTab;
class BrowserWebView;

// Makes the web views of tabs and keeps those of closed tabs for reuse by new tabs of the same
// space: at most three per space, the last one handed back handed out first. A new web view is
// related to a live one of its space on the same session, so the tabs of a space share one web
// process; spaces never share one.
class WebViewPool {
public:
    static constexpr std::size_t maxPoolSizePerProfile = 3;

    WebViewPool();
    ~WebViewPool();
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

    // Empties the pool whenever no window of the application is active any more.
    void clearWhenInactive(const Glib::RefPtr<Gtk::Application>& application);

    // Runs `then` once the first web view this pool made has finished or failed its first page
    // (or gone, or after a few seconds whatever it does); at once if it has none or has made none.
    // What is not needed for the first page waits for it.
    void afterFirstPage(std::function<void()> then);

    // A tab's view made before there is a window to hold it (the first tab's, at start-up, so its
    // page loads while the window is built), kept for the stack that shows that tab of that space:
    // taken once, and only for the tab it was made for, so the tab neither makes a second view nor
    // loads its page twice. One nobody takes is dropped as a closed tab's is, its web view pooled.
    void keepPrepared(std::unique_ptr<BrowserWebView> view);
    std::unique_ptr<BrowserWebView> takePrepared(const Uuid& profileID, const BrowserTab& tab);
    void dropPrepared();

private:
    static void onFirstLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean onFirstLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error,
                                      gpointer self);
    void firstPageSettled();

    // A live web view of the space on the configuration's session, from those this pool made.
    WebKitWebView* relatedView(const Uuid& profileID, const WebViewConfiguration& configuration);

    mutable std::mutex m_mutex;
    std::map<Uuid, std::vector<std::shared_ptr<EngineWebView>>> m_pool;
    // Every web view made for a space, in tabs or idle here, while it lives.
    std::map<Uuid, std::vector<std::weak_ptr<EngineWebView>>> m_made;
    // The watches of clearWhenInactive, cut when the pool goes.
    std::vector<sigc::connection> m_connections;
    std::weak_ptr<EngineWebView> m_firstMade;
    bool m_madeAny = false;
    std::vector<std::function<void()>> m_afterFirstPage;
    std::vector<SignalConnection> m_firstPageConnections;
    std::vector<std::unique_ptr<BrowserWebView>> m_prepared;
    // The views of closed tabs whose page has not given way to the blank page yet.
    ClosedPageWatch m_closedPages;
    LifeToken m_life;
};
