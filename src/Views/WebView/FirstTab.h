#pragma once

#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Platform/Uuid.h"

#include <sigc++/connection.h>
#include <sigc++/trackable.h>
#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <vector>

class BrowserTab;
class BrowserWebView;
class EngineWebView;
class WebViewPool;

// The start-up's first tab. Its view is made before there is a window to hold it, so its page
// loads while the window is built, and kept for the stack that shows that tab of that space. What
// is not needed for the first page waits for it: for the first web view the pool makes once this
// is there.
class FirstTab : public sigc::trackable {
public:
    explicit FirstTab(WebViewPool& pool);
    // A view nobody took goes as a closed tab's does, its web view pooled.
    ~FirstTab();
    FirstTab(const FirstTab&) = delete;
    FirstTab& operator=(const FirstTab&) = delete;

    // Taken once, and only for the tab it was made for, so the tab neither makes a second view nor
    // loads its page twice.
    void keepPrepared(std::unique_ptr<BrowserWebView> view);
    std::unique_ptr<BrowserWebView> takePrepared(const Uuid& profileID, const BrowserTab& tab);
    void dropPrepared();

    // Runs `then` once the first web view has finished or failed its first page (or gone, or
    // after a few seconds whatever it does); at once if it has gone or the pool has made none.
    void afterFirstPage(std::function<void()> then);

private:
    void made(const std::shared_ptr<EngineWebView>& view);
    static void onFirstLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean onFirstLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error,
                                      gpointer self);
    void firstPageSettled();

    sigc::connection m_made;
    std::weak_ptr<EngineWebView> m_firstMade;
    std::vector<std::function<void()>> m_afterFirstPage;
    std::vector<SignalConnection> m_firstPageConnections;
    std::vector<std::unique_ptr<BrowserWebView>> m_prepared;
    LifeToken m_life;
};
