#pragma once

#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Views/WebView/WebViewConfiguration.h"

#include <sigc++/signal.h>
#include <webkit/webkit.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One engine web view with the configuration it was made with: every web view the browser makes
// is one, so each gets the display's drawing policy. A tab's outlives the tabs that show it while
// it waits in the pool; its bridges answer whichever tab shows it now.
class EngineWebView {
public:
    // A related view (a web view of the same space on the same session) lends its web process,
    // so the tabs of one space share one; null gives the view a process of its own.
    explicit EngineWebView(WebViewConfiguration configuration, WebKitWebView* relatedView = nullptr);
    EngineWebView(const EngineWebView&) = delete;
    EngineWebView& operator=(const EngineWebView&) = delete;

    WebKitWebView* view() const { return m_view.get(); }
    const WebViewConfiguration& configuration() const { return m_configuration; }

    // The space's own user agent replaces the whole text; none restores the configured one.
    void setCustomUserAgent(const std::optional<std::string>& userAgent);
    const std::optional<std::string>& customUserAgent() const { return m_customUserAgent; }

    // Receives the messages of the configuration's bridges; an empty handler drops them.
    using BridgeHandler = std::function<void(const std::string& bridge, JSCValue* body)>;
    void setBridgeHandler(BridgeHandler handler) { m_bridgeHandler = std::move(handler); }

    // Stops whatever the page does and shows the blank page.
    void blank();
    // Whether the web process answers the engine (it does not while a page's script never
    // yields, which holds every page of that process).
    bool isResponsive() const;
    // Ends the web process: every page in it ends too, and each of their views reports it.
    void endWebProcess();
    // The web process of the view has ended (crashed, killed, or ended by the browser); the view
    // shows nothing until it loads again, in a process of its own.
    bool processEnded() const { return m_processEnded; }
    // Tells that the web process ended, and whether the browser ended it.
    sigc::signal<void(bool endedByBrowser)> webProcessEnded;
    // Whether the blank page asked for last has replaced the page before it; until then the old
    // page (and its address and title) is still what the view holds.
    bool showsBlankPage() const { return m_showsBlankPage; }

    // Runs the view's first load: at once, unless the view it is related to has not shown a page
    // yet. The engine can drop, without a word, the first load of a related view whose shared web
    // process is still starting (drawing without GL, a few loads in a hundred); the load then
    // waits until that view's page commits, finishes or fails, two seconds at most.
    void startFirstLoad(std::function<void()> load);

private:
    static void onRelatedLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean onRelatedLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error,
                                        gpointer self);
    void waitForRelatedPage(WebKitWebView* related);
    void relatedPageSettled();
    void runFirstLoad();

    static void onScriptMessage(WebKitUserContentManager* manager, JSCValue* body, gpointer self);
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void onProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                    gpointer self);

    WebViewConfiguration m_configuration;
    GObjectPtr<WebKitWebView> m_view;
    std::optional<std::string> m_customUserAgent;
    BridgeHandler m_bridgeHandler;
    bool m_blankRequested = false;
    bool m_showsBlankPage = false;
    std::vector<SignalConnection> m_bridgeConnections;
    SignalConnection m_loadChanged;
    SignalConnection m_processTerminated;
    bool m_processEnded = false;
    // Whether the first load waits for the page of the view this one was made related to.
    bool m_waitsForRelated = false;
    std::function<void()> m_firstLoad;
    std::vector<SignalConnection> m_relatedConnections;
    LifeToken m_life;
};
