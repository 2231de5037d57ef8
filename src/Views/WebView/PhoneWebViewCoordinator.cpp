/*
 * Carries the phone's commands to its web view and turns the engine's signals into reports on the
 * phone. The signal handlers are static and find their object through the data pointer. Load
 * events go on to loadStarted, loadFinished and loadFailed, which share the flags m_loadFailed and
 * m_titlePending and post each report to the main queue. Order matters here: the engine sends a
 * finish after a failure too, so the failure has to be noted before that finish arrives.
 */
#include "Views/WebView/PhoneWebViewCoordinator.h"

#include "Platform/MainQueue.h"
#include "Views/WebView/EngineUserContent.h"
#include "Views/WebView/EngineWebView.h"

#include <string_view>

PhoneWebViewCoordinator::PhoneWebViewCoordinator(std::shared_ptr<PhoneSlot> slot,
                                                 std::shared_ptr<EngineWebView> webView)
    : m_slot(std::move(slot)), m_webView(std::move(webView)) {
    WebKitWebView* webKitView = view();
    m_connections.emplace_back(webKitView, "load-changed", G_CALLBACK(onLoadChanged), this);
    m_connections.emplace_back(webKitView, "load-failed", G_CALLBACK(onLoadFailed), this);
    m_connections.emplace_back(webKitView, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    m_connections.emplace_back(webKitView, "script-dialog", G_CALLBACK(onScriptDialog), this);
    m_connections.emplace_back(webKitView, "notify::title", G_CALLBACK(onTitle), this);
}

PhoneWebViewCoordinator::~PhoneWebViewCoordinator() {
    // The handlers hold a bare pointer to this object, so the connections go first, while the
    // members they use are still there.
    m_connections.clear();
}

WebKitWebView* PhoneWebViewCoordinator::view() const {
    return m_webView->view();
}

void PhoneWebViewCoordinator::goBack() {
    webkit_web_view_go_back(view());
}

void PhoneWebViewCoordinator::goForward() {
    webkit_web_view_go_forward(view());
}

void PhoneWebViewCoordinator::reload() {
    webkit_web_view_reload(view());
}

void PhoneWebViewCoordinator::load(const Url& url, double timeoutSeconds) {
    webkit_web_view_load_uri(view(), url.string().c_str());
    // The engine has no time-out per request: a load still going then is stopped.
    unsigned generation = ++m_loadGeneration;
    // Example: a load takes generation 1 and its end raises the count to 2, so its timer finds 1
    // against 2 and does nothing. If the count is still 1 and the view is loading, the stop comes
    // back as a failed load through onLoadFailed.
    MainQueue::postAfter(timeoutSeconds, m_life.guard([this, generation] {
        if (generation == m_loadGeneration && webkit_web_view_is_loading(view()))
            webkit_web_view_stop_loading(view());
    }));
}

void PhoneWebViewCoordinator::replaceScripts(const std::vector<UserScript>& scripts) {
    WebKitUserContentManager* manager = m_webView->configuration().userContentManager.get();
    // The list replaces everything the manager holds, so it has to be complete: a script left out
    // of it is gone, and an empty list leaves none.
    webkit_user_content_manager_remove_all_scripts(manager);
    webkit_user_content_manager_remove_all_style_sheets(manager);
    EngineUserContent content(manager);
    for (const auto& script : scripts)
        content.addScript(script);
}

void PhoneWebViewCoordinator::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<PhoneWebViewCoordinator*>(data);
    const char* uri = webkit_web_view_get_uri(view);
    bool blank = uri && std::string_view(uri) == "about:blank";
    if (event == WEBKIT_LOAD_STARTED) {
        // Kept from the start because the address at commit cannot tell the two cases apart. A
        // start at a real address that commits as about:blank is a failure; a start at about:blank
        // that commits the same way is an ordinary load. A null address counts as not blank.
        self->m_startedBlank = blank;
        self->loadStarted();
    } else if (event == WEBKIT_LOAD_COMMITTED && blank && !self->m_startedBlank) {
        // The engine refuses some loads (a restricted port) without telling a failure: it shows
        // an empty page in place of the one asked for. That is a failed load like any other.
        self->loadFailed();
    } else if (event == WEBKIT_LOAD_FINISHED) {
        // Reached after a failed load as well; loadFinished tells the two apart by m_loadFailed.
        self->loadFinished();
    }
}

gboolean PhoneWebViewCoordinator::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*,
                                               gpointer data) {
    static_cast<PhoneWebViewCoordinator*>(data)->loadFailed();
    // No engine error page: the phone keeps what it showed.
    return TRUE;
}

void PhoneWebViewCoordinator::loadStarted() {
    // Neither a failure nor an awaited title of the load before may carry over into this one.
    m_loadFailed = false;
    m_titlePending = false;
    MainQueue::post([slot = m_slot, watched = std::weak_ptr(m_webView)] {
        if (!watched.expired())
            slot->navigationStarted();
    });
}

void PhoneWebViewCoordinator::loadFinished() {
    // Retires the time-out set by load(), so it cannot stop a later navigation.
    ++m_loadGeneration;
    // The end of a failed load is no finished page.
    if (std::exchange(m_loadFailed, false))
        return;
    const char* title = webkit_web_view_get_title(view());
    const char* uri = webkit_web_view_get_uri(view());
    // The engine may tell a page's title after its end.
    m_titlePending = !title || !*title;
    // Title and address are copied now, since the engine owns both strings and may free them
    // before the report runs. Without an address, the phone's own text stands in.
    MainQueue::post([slot = m_slot, watched = std::weak_ptr(m_webView),
                     title = std::string(title ? title : ""),
                     address = uri ? std::string(uri) : m_slot->urlText()] {
        auto webView = watched.lock();
        if (!webView)
            return;
        // Read when the report is delivered, not when the load ended. An address that is missing,
        // does not parse or has no host gives no host.
        const char* current = webkit_web_view_get_uri(webView->view());
        auto url = current ? Url::parse(current) : std::nullopt;
        slot->navigationFinished(title, address,
                                 url && url->hasHost() ? std::optional(url->host()) : std::nullopt);
    });
}

void PhoneWebViewCoordinator::onTitle(GObject*, GParamSpec*, gpointer data) {
    auto* self = static_cast<PhoneWebViewCoordinator*>(data);
    const char* title = webkit_web_view_get_title(self->view());
    // Lets one title through per finished page. A page that ends untitled and then becomes "News"
    // is reported once; a later change to "News (2)" finds the flag cleared.
    if (!self->m_titlePending || !title || !*title)
        return;
    self->m_titlePending = false;
    MainQueue::post(
        [slot = self->m_slot, watched = std::weak_ptr(self->m_webView), title = std::string(title)] {
            if (!watched.expired())
                slot->lateTitleArrived(title);
        });
}

void PhoneWebViewCoordinator::loadFailed() {
    ++m_loadGeneration;
    // Stays set until the finish that follows, where loadFinished clears it and reports nothing
    // more.
    m_loadFailed = true;
    MainQueue::post([slot = m_slot, watched = std::weak_ptr(m_webView)] {
        if (!watched.expired())
            slot->navigationFailed();
    });
}

gboolean PhoneWebViewCoordinator::onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                                 WebKitPolicyDecisionType type, gpointer) {
    // FALSE leaves navigations and new windows to the engine's default decision.
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return FALSE;
    // What the page cannot show is not downloaded either: the navigation just ends.
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const char* mimeType =
        webkit_uri_response_get_mime_type(webkit_response_policy_decision_get_response(response));
    // A response without a MIME type is ignored too.
    if (mimeType && webkit_web_view_can_show_mime_type(view, mimeType))
        webkit_policy_decision_use(decision);
    else
        webkit_policy_decision_ignore(decision);
    return TRUE;
}

gboolean PhoneWebViewCoordinator::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    // Answered at once: an alert is dismissed, a confirm and a prompt are refused, and a page may
    // always be left.
    if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
    // TRUE tells the engine the dialog is dealt with, so it shows none of its own.
    return TRUE;
}
