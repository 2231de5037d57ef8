#include "Views/WebView/EngineWebView.h"

#include "Platform/MainQueue.h"

#include <string_view>
#include <utility>

namespace {
const char* const blankPage = "<html><body></body></html>";
// Set on a web view once a page of it has committed.
const char* const committedKey = "mivo-page-committed";
constexpr double firstLoadWaitSeconds = 2;
} // namespace

EngineWebView::EngineWebView(WebViewConfiguration configuration, WebKitWebView* relatedView)
    : m_configuration(std::move(configuration)) {
    GObject* session = m_configuration.dataStore ? m_configuration.dataStore->networkSession() : nullptr;
    const std::string& policy = m_configuration.contentSecurityPolicy;
    // A related view brings its session (the engine refuses both): the pool relates views of one
    // session only.
    const char* sessionSource = relatedView ? "related-view" : "network-session";
    gpointer sessionValue = relatedView ? static_cast<gpointer>(relatedView) : static_cast<gpointer>(session);
    GObject* object = G_OBJECT(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, sessionSource, sessionValue, "user-content-manager",
                     m_configuration.userContentManager.get(), "settings", m_configuration.settings.get(),
                     "default-content-security-policy", policy.empty() ? nullptr : policy.c_str(), nullptr));
    m_view = GObjectPtr<WebKitWebView>::adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(object)));
    // The widget is initially floating; the sink above made the floating reference ours.
    GdkRGBA clear = {0, 0, 0, 0};
    webkit_web_view_set_background_color(m_view.get(), &clear);

    WebKitUserContentManager* manager = m_configuration.userContentManager.get();
    for (const std::string& bridge : m_configuration.bridges) {
        std::string signal = "script-message-received::" + bridge;
        m_bridgeConnections.emplace_back(manager, signal.c_str(), G_CALLBACK(onScriptMessage), this);
    }
    m_loadChanged = SignalConnection(m_view.get(), "load-changed", G_CALLBACK(onLoadChanged), this);
    m_processTerminated =
        SignalConnection(m_view.get(), "web-process-terminated", G_CALLBACK(onProcessTerminated), this);
    waitForRelatedPage(relatedView);
}

void EngineWebView::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<EngineWebView*>(data);
    if (event == WEBKIT_LOAD_COMMITTED) {
        g_object_set_data(G_OBJECT(view), committedKey, GINT_TO_POINTER(1));
        // A page shows again, in a process started for it.
        self->m_processEnded = false;
    }
    if (event == WEBKIT_LOAD_STARTED) {
        self->m_showsBlankPage = false;
    } else if (event == WEBKIT_LOAD_COMMITTED && self->m_blankRequested) {
        const char* uri = webkit_web_view_get_uri(view);
        self->m_blankRequested = false;
        self->m_showsBlankPage = uri && std::string_view(uri) == "about:blank";
    }
}

void EngineWebView::onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer data) {
    auto* self = static_cast<EngineWebView*>(data);
    self->m_processEnded = true;
    // What showed is gone; a load would start a process of its own for this view.
    self->m_showsBlankPage = false;
    self->m_blankRequested = false;
    self->webProcessEnded.emit(reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API);
}

bool EngineWebView::isResponsive() const {
    return webkit_web_view_get_is_web_process_responsive(m_view.get());
}

void EngineWebView::endWebProcess() {
    if (!m_processEnded)
        webkit_web_view_terminate_web_process(m_view.get());
}

void EngineWebView::onScriptMessage(WebKitUserContentManager*, JSCValue* body, gpointer data) {
    auto* self = static_cast<EngineWebView*>(data);
    if (!self->m_bridgeHandler)
        return;
    // The detail of the emission names the bridge.
    const GSignalInvocationHint* hint =
        g_signal_get_invocation_hint(self->m_configuration.userContentManager.get());
    if (!hint || !hint->detail)
        return;
    self->m_bridgeHandler(g_quark_to_string(hint->detail), body);
}

void EngineWebView::setCustomUserAgent(const std::optional<std::string>& userAgent) {
    m_customUserAgent = userAgent;
    const std::string& text = userAgent ? *userAgent : m_configuration.userAgent;
    webkit_settings_set_user_agent(webkit_web_view_get_settings(m_view.get()), text.c_str());
}

void EngineWebView::waitForRelatedPage(WebKitWebView* related) {
    if (!related || g_object_get_data(G_OBJECT(related), committedKey))
        return;
    // The connections watch the related view weakly: it may go before this one loads.
    m_waitsForRelated = true;
    m_relatedConnections.emplace_back(related, "load-changed", G_CALLBACK(onRelatedLoadChanged), this);
    m_relatedConnections.emplace_back(related, "load-failed", G_CALLBACK(onRelatedLoadFailed), this);
}

void EngineWebView::startFirstLoad(std::function<void()> load) {
    if (!m_waitsForRelated) {
        load();
        return;
    }
    m_firstLoad = std::move(load);
    MainQueue::postAfter(firstLoadWaitSeconds, m_life.guard([this] { runFirstLoad(); }));
}

void EngineWebView::onRelatedLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    if (event == WEBKIT_LOAD_COMMITTED || event == WEBKIT_LOAD_FINISHED)
        static_cast<EngineWebView*>(data)->relatedPageSettled();
}

gboolean EngineWebView::onRelatedLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer data) {
    static_cast<EngineWebView*>(data)->relatedPageSettled();
    return FALSE;
}

void EngineWebView::relatedPageSettled() {
    // Not inside the related view's own signal: the load may start another of its emissions.
    MainQueue::post(m_life.guard([this] { runFirstLoad(); }));
}

void EngineWebView::runFirstLoad() {
    m_waitsForRelated = false;
    m_relatedConnections.clear();
    if (auto load = std::exchange(m_firstLoad, nullptr))
        load();
}

void EngineWebView::blank() {
    // A first load still waiting belongs to the tab that gave the view back; the next tab's
    // load is not a first one.
    m_firstLoad = nullptr;
    m_waitsForRelated = false;
    m_relatedConnections.clear();
    m_showsBlankPage = false;
    m_blankRequested = true;
    webkit_web_view_stop_loading(m_view.get());
    webkit_web_view_load_html(m_view.get(), blankPage, nullptr);
}
