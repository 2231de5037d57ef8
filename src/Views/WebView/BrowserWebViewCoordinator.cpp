/*
 * Connects one engine web view to one tab: engine signals arrive in static handlers that find the
 * coordinator through their data pointer, and the results go to the tab or out through the
 * coordinator's own signals. attach() must come before load() and setupObservers(), which do
 * nothing without a web view, and detach() undoes all of it. Updates to the tab are posted to the
 * main queue, so the tab changes after the engine's signal has returned. A load is followed by a
 * few flags and a generation number, which tell a new load's events and time-out from those of the
 * load it replaced.
 */
#include "Views/WebView/BrowserWebViewCoordinator.h"

#include "Models/Browsing/PopupRequest.h"
#include "Models/Settings/SettingsManager.h"
#include "Platform/MainQueue.h"
#include "Views/WebView/DownloadHandoff.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/PageDialog.h"

#include <libsoup/soup.h>

#include <utility>

namespace {
// A missing request and an empty address both give nullopt, so callers have one case to test.
std::optional<std::string> requestAddress(WebKitURIRequest* request) {
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    if (!uri || !*uri)
        return std::nullopt;
    return std::string(uri);
}
} // namespace

BrowserWebViewCoordinator::BrowserWebViewCoordinator(std::shared_ptr<BrowserTab> browserTab,
                                                     const Uuid& profileID, SettingsManager& settings,
                                                     PageDialogPresenter& dialogs, DownloadManager& downloads,
                                                     SavePanel& savePanel)
    : m_browserTab(std::move(browserTab)), m_profileID(profileID), m_settings(settings), m_dialogs(dialogs),
      m_downloads(downloads), m_savePanel(savePanel) {}

// The signal handlers and the bridge handler hold a bare pointer to this object, so they have to
// be gone before it is.
BrowserWebViewCoordinator::~BrowserWebViewCoordinator() {
    detach();
}

WebKitWebView* BrowserWebViewCoordinator::webView() const {
    return m_webView ? m_webView->view() : nullptr;
}

std::string BrowserWebViewCoordinator::bridgeWorld() const {
    return m_webView ? m_webView->configuration().bridgeWorld : std::string();
}

// Starts from a clean state by detaching first, which also makes a second attach() a plain change
// of web view. The load flags are reset because they describe the web view and not the tab: the
// new one has taken no load yet and may still show another tab's page. Mirroring stays off until
// setupObservers() is called.
void BrowserWebViewCoordinator::attach(std::shared_ptr<EngineWebView> webView) {
    detach();
    m_webView = std::move(webView);
    m_ownPageCommitted = false;
    m_requestedAddress.clear();
    m_engineTookALoad = false;
    WebKitWebView* view = m_webView->view();
    m_delegateConnections.emplace_back(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    m_delegateConnections.emplace_back(view, "create", G_CALLBACK(onCreate), this);
    m_delegateConnections.emplace_back(view, "script-dialog", G_CALLBACK(onScriptDialog), this);
    m_delegateConnections.emplace_back(view, "load-changed", G_CALLBACK(onLoadChanged), this);
    m_delegateConnections.emplace_back(view, "load-failed", G_CALLBACK(onLoadFailed), this);
    m_downloadHandoff = std::make_unique<DownloadHandoff>(view, m_downloads, m_savePanel);
    m_webView->setBridgeHandler(
        [this](const std::string& bridge, JSCValue* body) { scriptMessageReceived.emit(bridge, body); });
}

// Handlers from an earlier call are dropped first, so calling this twice does not mirror each
// change twice. The back-forward list is an object of its own with a "changed" signal, which is
// why it is connected apart from the properties.
void BrowserWebViewCoordinator::setupObservers() {
    WebKitWebView* view = webView();
    if (!view)
        return;
    stopObserving();
    for (const char* property : {"notify::is-loading", "notify::uri", "notify::title"})
        m_observerConnections.emplace_back(view, property, G_CALLBACK(onNotify), this);
    m_observerConnections.emplace_back(webkit_web_view_get_back_forward_list(view), "changed",
                                       G_CALLBACK(onBackForwardChanged), this);
}

void BrowserWebViewCoordinator::stopObserving() {
    m_observerConnections.clear();
}

// Does nothing when no web view is attached, so the destructor and attach() can call it at any
// time. The map of dialogs is swapped for an empty one before the loop, because closing a dialog
// may run its answer, which erases from m_openDialogs and would otherwise disturb the iteration.
// Handlers go before the web view is released.
void BrowserWebViewCoordinator::detach() {
    if (!m_webView)
        return;
    // The page's dialogs go with the tab; the page hears Cancel.
    for (auto& [id, close] : std::exchange(m_openDialogs, {}))
        if (close)
            close();
    stopObserving();
    m_delegateConnections.clear();
    m_downloadHandoff.reset();
    m_webView->setBridgeHandler({});
    m_webView.reset();
    // Raises the generation, so a timer still queued for the old web view cannot stop a load in
    // the next one.
    cancelTimeout();
    m_timedLoadStarted = false;
    m_loadAwaitingStart = false;
    m_waitingLoad.reset();
}

// Either hands the address to the engine and starts its time-out, or keeps it as the waiting load.
// There is room for one waiting load: a third address asked for before the first load starts
// replaces the second.
void BrowserWebViewCoordinator::load(const std::string& address, double timeoutSeconds) {
    WebKitWebView* view = webView();
    if (!view)
        return;
    auto request = GObjectPtr<WebKitURIRequest>::adopt(webkit_uri_request_new(address.c_str()));
    // Read back from the request to get the engine's spelling of the address, such as a slash
    // added after a bare host. mirror() compares it with the web view's address as plain text, so
    // the caller's spelling might never match.
    m_requestedAddress = webkit_uri_request_get_uri(request.get());
    // Handed a load while it has not yet started a new web view's first (still on its way to a
    // page process that is starting), the engine can drop both without a word: the new load
    // waits until the engine has taken the first, and replaces it then.
    if (m_loadAwaitingStart) {
        // The waiting load has no timer yet; its time-out counts from when loadTaken() hands it
        // on. The first load's timer is cancelled, as that load is about to be replaced.
        m_waitingLoad = WaitingLoad{address, timeoutSeconds};
        cancelTimeout();
        return;
    }
    m_waitingLoad.reset();
    webkit_web_view_load_request(view, request.get());
    // True just for the first load since attach(). Once the engine has taken one, later loads go
    // straight to it and replace what is running.
    m_loadAwaitingStart = !m_engineTookALoad;
    unsigned generation = ++m_loadGeneration;
    m_timerArmed = true;
    m_timedLoadStarted = false;
    // A timer is never removed from the queue, only outdated. If load() runs twice, the first
    // timer holds generation 1 and finds 2, so it returns and leaves the second load alone.
    // cancelTimeout() raises the number for the same effect.
    MainQueue::postAfter(timeoutSeconds, m_life.guard([this, generation] {
        if (generation != m_loadGeneration)
            return;
        if (WebKitWebView* current = webView(); current && webkit_web_view_is_loading(current))
            webkit_web_view_stop_loading(current);
    }));
}

// TRUE means the decision has been made here; for a type not listed, FALSE leaves it to the
// engine. A new-window action goes through the same policy as a navigation, but is marked as
// having no target frame.
gboolean BrowserWebViewCoordinator::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                                   WebKitPolicyDecisionType type, gpointer data) {
    auto* self = static_cast<BrowserWebViewCoordinator*>(data);
    switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
        self->decideNavigationAction(WEBKIT_NAVIGATION_POLICY_DECISION(decision), true);
        return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
        self->decideNavigationAction(WEBKIT_NAVIGATION_POLICY_DECISION(decision), false);
        return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
        return DownloadHandoff::decideResponsePolicy(self->webView(), decision);
    }
    return FALSE;
}

// Reached when a load starts, finishes or fails, and when a navigation is refused. Each of these
// shows that the engine is done with the first load's start, so a waiting load can follow.
void BrowserWebViewCoordinator::loadTaken() {
    m_engineTookALoad = true;
    m_loadAwaitingStart = false;
    if (!m_waitingLoad)
        return;
    // Not inside the engine's own signal; a load asked for before this runs replaces it.
    MainQueue::post(m_life.guard([this] {
        // Things may have changed since this was posted. Another load() may have cleared the
        // waiting one, or a new web view may have been attached whose own first load has not
        // started; in that case the waiting load stays until that one is taken.
        if (m_loadAwaitingStart || !m_waitingLoad)
            return;
        // Moved into a local first, because load() takes the address by reference and clears
        // m_waitingLoad.
        WaitingLoad waiting = *std::exchange(m_waitingLoad, std::nullopt);
        load(waiting.address, waiting.timeoutSeconds);
    }));
}

// Copies what the policy needs out of the engine's action, then carries out its answer: use,
// ignore, or ignore and load another address. The HTTPS-only setting is read for each decision, so
// a change applies from the next navigation.
void BrowserWebViewCoordinator::decideNavigationAction(WebKitNavigationPolicyDecision* decision,
                                                       bool hasTargetFrame) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    NavigationActionRequest request;
    WebKitURIRequest* uriRequest = webkit_navigation_action_get_request(action);
    request.address = requestAddress(uriRequest);
    if (const char* method = uriRequest ? webkit_uri_request_get_http_method(uriRequest) : nullptr)
        request.method = method;
    request.hasTargetFrame = hasTargetFrame;
    request.isRedirect = webkit_navigation_action_is_redirect(action);
    request.httpsOnlyMode = m_settings.httpsOnlyMode();
    NavigationActionDecision decided = m_actionPolicy.decide(request);
    if (decided.allow) {
        webkit_policy_decision_use(WEBKIT_POLICY_DECISION(decision));
        return;
    }
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    // A refused navigation never starts.
    loadTaken();
    // loadTaken() has already cleared the awaiting flag, so this load reaches the engine at once
    // instead of waiting for the refused one to start. Going through load() also makes it the
    // requested address and gives it a time-out of its own.
    if (decided.loadInstead)
        load(*decided.loadInstead, BrowserTab::kLoadTimeoutSeconds);
}

GtkWidget* BrowserWebViewCoordinator::onCreate(WebKitWebView*, WebKitNavigationAction* action,
                                               gpointer data) {
    static_cast<BrowserWebViewCoordinator*>(data)->requestPopup(action);
    // The page gets no window; the banner lets the user decide.
    return nullptr;
}

// The address is copied out while the engine's signal is still running; only the change to the tab
// is posted. A window request without an address that parses is dropped silently.
void BrowserWebViewCoordinator::requestPopup(WebKitNavigationAction* action) {
    auto address = requestAddress(webkit_navigation_action_get_request(action));
    if (!address)
        return;
    auto url = Url::parse(*address);
    if (!url)
        return;
    // The pop-up is labelled with its host, or with the whole address when there is none, as for
    // about:blank.
    MainQueue::post(m_life.guard([this, url = *url] {
        m_browserTab->setPendingPopup(
            PopupRequest{Uuid::random(), url, url.hasHost() ? url.host() : url.string()});
    }));
}

gboolean BrowserWebViewCoordinator::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog,
                                                   gpointer data) {
    static_cast<BrowserWebViewCoordinator*>(data)->showDialog(dialog);
    return TRUE;
}

// Translates the engine's dialog into a PageDialogRequest, presents it, and writes the answer
// back. The engine's dialog is kept by a shared pointer whose deleter closes it, so the page goes
// on when the last copy is released, answered or not.
void BrowserWebViewCoordinator::showDialog(WebKitScriptDialog* dialog) {
    PageDialogRequest request;
    switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_ALERT:
        request.kind = PageDialogRequest::Kind::alert;
        break;
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
        request.kind = PageDialogRequest::Kind::confirm;
        break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
        request.kind = PageDialogRequest::Kind::prompt;
        if (const char* text = webkit_script_dialog_prompt_get_default_text(dialog))
            request.defaultText = text;
        break;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
        // The browser asks nothing before a page is left.
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        return;
    }
    if (const char* message = webkit_script_dialog_get_message(dialog))
        request.message = message;
    const char* uri = webkit_web_view_get_uri(webView());
    auto url = uri ? Url::parse(uri) : std::nullopt;
    // Pages without a host, or with no address, get the general title "Page".
    request.title = url && url->hasHost() ? url->host() : "Page";

    // The page waits until the dialog is closed; closing also happens when no answer ever comes.
    auto pending =
        std::shared_ptr<WebKitScriptDialog>(webkit_script_dialog_ref(dialog), [](WebKitScriptDialog* d) {
            webkit_script_dialog_close(d);
            webkit_script_dialog_unref(d);
        });
    PageDialogRequest::Kind kind = request.kind;
    unsigned id = ++m_dialogCount;
    // Takes the dialog off the list once it is answered, so detach() does not try to close it
    // again.
    auto answered = m_life.guard([this, id] { m_openDialogs.erase(id); });
    // Listed before it is shown, as a presenter may answer at once.
    m_openDialogs[id] = {};
    auto close = m_dialogs.present(
        request, GTK_WIDGET(webView()), [pending, kind, answered](const PageDialogAnswer& answer) mutable {
            // Only the first answer counts: it empties pending, and a second call stops here.
            if (!pending)
                return;
            // An alert has nothing to write back. A cancelled prompt sets no text, which the page
            // receives as null.
            if (kind == PageDialogRequest::Kind::confirm)
                webkit_script_dialog_confirm_set_confirmed(pending.get(), answer.confirmed);
            else if (kind == PageDialogRequest::Kind::prompt && answer.confirmed && answer.text)
                webkit_script_dialog_prompt_set_text(pending.get(), answer.text->c_str());
            pending.reset();
            answered();
        });
    // If the presenter answered inside present(), the entry is already erased. Looking it up,
    // rather than assigning by number, avoids putting a finished dialog back on the list.
    if (auto open = m_openDialogs.find(id); open != m_openDialogs.end())
        open->second = std::move(close);
}

// Follows a load through start, commit and finish. Work for the tab and for listeners is posted,
// while the flags change at once, because the next engine signal may arrive before the queue runs.
void BrowserWebViewCoordinator::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<BrowserWebViewCoordinator*>(data);
    if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_FINISHED)
        self->loadTaken();
    if (event == WEBKIT_LOAD_STARTED) {
        self->m_loadFailed = false;
        // The first start after load() is that load's; the time-out ends with it.
        if (self->m_timerArmed)
            self->m_timedLoadStarted = true;
        return;
    }
    if (event == WEBKIT_LOAD_COMMITTED) {
        // A redirect before the first commit changed the address while it was not mirrored.
        bool first = !self->m_ownPageCommitted;
        self->m_ownPageCommitted = true;
        // The order matters: address and TLS state reach the tab before pageCommitted is emitted,
        // so listeners find the tab describing the new page.
        MainQueue::post(self->m_life.guard([self, first] {
            if (first)
                self->mirror("uri");
            self->mirror("tls");
            self->pageCommitted.emit();
        }));
        return;
    }
    if (event != WEBKIT_LOAD_FINISHED)
        return;
    // Only the end of the timed load may cancel the timer. When load() replaces a running load it
    // clears m_timedLoadStarted, so the old load's finish arrives with the flag false and the new
    // time-out stays; the new load's start sets it again.
    if (self->m_timedLoadStarted) {
        self->cancelTimeout();
        self->m_timedLoadStarted = false;
    }
    // The engine reports a failure through load-failed and then still sends a finish, so
    // onLoadFailed() leaves this flag for the finish to read.
    if (self->m_loadFailed) {
        // The previous page is still shown; the failed one gets no after-load work.
        self->m_loadFailed = false;
        MainQueue::post(self->m_life.guard([self] { self->pageKept.emit(); }));
        return;
    }
    const char* uri = webkit_web_view_get_uri(view);
    auto url = uri ? Url::parse(uri) : std::nullopt;
    // Pages without a host, such as about:blank, end here and emit no pageFinished.
    if (!url || !url->hasHost())
        return;
    const char* title = webkit_web_view_get_title(view);
    MainQueue::post(self->m_life.guard([self, url = *url, title = std::string(title ? title : "")] {
        self->pageFinished.emit(url, title);
    }));
}

gboolean BrowserWebViewCoordinator::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*,
                                                 gpointer data) {
    auto* self = static_cast<BrowserWebViewCoordinator*>(data);
    self->m_loadFailed = true;
    // A load that fails before it starts counts as taken too; otherwise a waiting load would stay
    // waiting.
    self->loadTaken();
    // No engine error page: the previous page stays.
    return TRUE;
}

void BrowserWebViewCoordinator::onNotify(GObject*, GParamSpec* spec, gpointer data) {
    auto* self = static_cast<BrowserWebViewCoordinator*>(data);
    const char* property = g_param_spec_get_name(spec);
    // The property name belongs to the GParamSpec of the web view's class and outlives the signal,
    // so the pointer can be kept for the posted call.
    MainQueue::post(self->m_life.guard([self, property] { self->mirror(property); }));
}

void BrowserWebViewCoordinator::onBackForwardChanged(WebKitBackForwardList*, WebKitBackForwardListItem*,
                                                     gpointer, gpointer data) {
    auto* self = static_cast<BrowserWebViewCoordinator*>(data);
    // "back-forward", like "tls", is a key of mirror()'s own and not a property of the web view.
    MainQueue::post(self->m_life.guard([self] { self->mirror("back-forward"); }));
}

// Copies one aspect of the web view into the tab, chosen by name. Several queued calls for the
// same property are harmless, since each copies the current value.
void BrowserWebViewCoordinator::mirror(const char* property) {
    // Read the web view as it is now, not as the notification saw it.
    WebKitWebView* view = webView();
    // Calls posted before stopObserving() or detach() can still arrive; without observers they
    // must not touch the tab.
    if (!view || m_observerConnections.empty())
        return;
    std::string name = property;
    if (name == "back-forward") {
        m_browserTab->setCanGoBack(webkit_web_view_can_go_back(view));
        m_browserTab->setCanGoForward(webkit_web_view_can_go_forward(view));
    } else if (name == "is-loading") {
        m_browserTab->setIsLoading(webkit_web_view_is_loading(view));
        m_browserTab->setCanGoBack(webkit_web_view_can_go_back(view));
        m_browserTab->setCanGoForward(webkit_web_view_can_go_forward(view));
    } else if (name == "uri") {
        const char* uri = webkit_web_view_get_uri(view);
        auto url = uri ? Url::parse(uri) : std::nullopt;
        // Before the tab's first commit, only the address it asked for passes. A web view still
        // reporting another tab's page is ignored, and so is a redirect target, which the first
        // commit then mirrors.
        if (!url || (!m_ownPageCommitted && m_requestedAddress != uri))
            return;
        m_browserTab->setUrl(*url);
        // The colour belonged to the page at the earlier address.
        m_browserTab->setThemeColor(std::nullopt);
    } else if (name == "tls") {
        // Whether the page now shown came over TLS; a load that fails keeps the page and its state.
        GTlsCertificate* certificate = nullptr;
        GTlsCertificateFlags errors{};
        m_browserTab->setHasSecurePage(webkit_web_view_get_tls_info(view, &certificate, &errors));
    } else if (name == "title") {
        const char* title = webkit_web_view_get_title(view);
        // An empty title leaves the tab's present one in place, and a title seen before the first
        // commit may belong to another tab's page.
        if (title && *title && m_ownPageCommitted)
            m_browserTab->setTitle(title);
    }
}
