#include "Views/WebView/BrowserWebView.h"

#include "Models/Settings/UserAgents.h"
#include "Views/Kit/Later.h"
#include "Views/WebView/DrawingPolicy.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/JscValue.h"
#include "Views/WebView/PageBridges.h"
#include "Views/WebView/PageScriptRun.h"
#include "Views/WebView/WebViewPool.h"

#include "Platform/GOwned.h"
#include "Platform/MainQueue.h"

#include <glibmm/main.h>

namespace {
// The tab's commands, sent to the web view while it shows the tab.
class TabWebViewLink final : public WebViewLink {
public:
    explicit TabWebViewLink(BrowserWebView& view) : m_view(view) {}
    void goBack() override {
        if (auto* view = m_view.webView())
            webkit_web_view_go_back(view);
    }
    void goForward() override {
        if (auto* view = m_view.webView())
            webkit_web_view_go_forward(view);
    }
    void reload() override { m_view.reload(); }
    void stopLoading() override {
        if (auto* view = m_view.webView())
            webkit_web_view_stop_loading(view);
    }
    void load(const Url& url, double timeoutSeconds) override { m_view.load(url.string(), timeoutSeconds); }
    void evaluate(const std::string& script, std::function<void(const ScriptOutcome&)> done) override {
        WebKitWebView* view = m_view.webView();
        if (!view)
            return;
        runPageScript(view, script, "", [done = std::move(done)](JSCValue* value, const GError* error) {
            ScriptOutcome outcome;
            if (value) {
                outcome.text = Jsc::text(value).value_or("");
            } else {
                outcome.failed = true;
                outcome.text = error && error->message ? error->message : "";
            }
            if (done)
                done(outcome);
        });
    }

private:
    BrowserWebView& m_view;
};

// The space's own agent as it can be sent; none for an empty one.
std::optional<std::string> spaceUserAgent(const Profile& profile) {
    return userAgentToSend(profile.userAgent);
}
} // namespace

BrowserWebView::BrowserWebView(const Profile& profile, std::shared_ptr<BrowserTab> browserTab,
                               BrowserWebViewServices& services)
    : m_browserTab(std::move(browserTab)), m_pool(services.pool),
      m_coordinator(std::make_unique<Coordinator>(m_browserTab, profile.id, services.configuration.settings,
                                                  services.dialogs, services.downloads, services.savePanel)) {
    m_bridges = std::make_unique<PageBridges>(*m_coordinator, services.history, services.vault);
    m_coordinator->pageCommitted.connect(sigc::mem_fun(*this, &BrowserWebView::drawShown));
    set_hexpand(true);
    set_vexpand(true);
    m_link = std::make_shared<TabWebViewLink>(*this);
    WebViewConfiguration configuration = makeWebViewConfiguration(profile, services.configuration);
    m_webView = m_pool.dequeueWebView(profile, std::move(configuration));
    // Clears a user agent a pooled web view may still carry from another space record.
    bind(spaceUserAgent(profile));

    if (const auto& url = m_browserTab->url())
        m_webView->startFirstLoad(
            m_life.guard([this, address = url->string(), asked = m_coordinator->loadGeneration()] {
                // Unless the tab has been sent somewhere else meanwhile.
                if (m_coordinator->loadGeneration() == asked)
                    m_coordinator->load(address, BrowserTab::kLoadTimeoutSeconds);
            }));
}

BrowserWebView::~BrowserWebView() {
    unbind();
    // The link goes with this view, so the tab's weak link empties.
    m_link.reset();
    m_pool.enqueueWebView(std::move(m_webView), m_coordinator->profileID());
}

void BrowserWebView::bind(const std::optional<std::string>& userAgent) {
    m_coordinator->attach(m_webView);
    m_webView->setCustomUserAgent(userAgent);
    m_browserTab->setWebView(m_link);
    m_coordinator->setupObservers();
    m_processEnded = m_webView->webProcessEnded.connect(sigc::mem_fun(*this, &BrowserWebView::processEnded));

    m_hosted = Glib::wrap(GTK_WIDGET(m_webView->view()));
    m_hosted->set_hexpand(true);
    m_hosted->set_vexpand(true);
    append(*m_hosted);
}

void BrowserWebView::unbind() {
    m_processEnded.disconnect();
    // Deleted directly, the page's view is still in the box; a managed box let it go when it was
    // destroyed.
    if (m_hosted && m_hosted->get_parent() == this)
        remove(*m_hosted);
    m_hosted = nullptr;
    m_coordinator->detach();
}

WebKitWebView* BrowserWebView::webView() const {
    return m_webView ? m_webView->view() : nullptr;
}

void BrowserWebView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    Gtk::Box::snapshot_vfunc(snapshot);
    // The toolkit draws no view at opacity 0: hidden tabs never get here. The web view is told
    // after the frame, since the change makes the engine ask for another one.
    if (m_drawnOnScreen)
        return;
    m_drawnOnScreen = true;
    later(*this, [this] { drawShown(); });
}

void BrowserWebView::drawShown() {
    WebKitWebView* view = webView();
    if (!m_drawnOnScreen || !view || !m_coordinator->showsOwnPage())
        return;
    // Switched before a page of its own has committed, the engine shows nothing of the pages the
    // view loads afterwards; a shown tab without one goes on drawing directly until one commits.
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    if (!drawsThroughGL(settings))
        applyShownDrawingPolicy(settings);
}

bool BrowserWebView::grab_focus_vfunc() {
    return m_hosted && m_hosted->grab_focus();
}

void BrowserWebView::applyUserAgent(const Profile& space) {
    auto agent = spaceUserAgent(space);
    if (m_webView->customUserAgent() == agent)
        return;
    // An empty user agent leaves the earlier one in force until the web view is made again.
    if (agent)
        m_webView->setCustomUserAgent(agent);
}

void BrowserWebView::reload() {
    if (m_webView->processEnded())
        renew(std::nullopt, BrowserTab::kLoadTimeoutSeconds);
    else
        webkit_web_view_reload(webView());
}

void BrowserWebView::load(const std::string& address, double timeoutSeconds) {
    if (m_webView->processEnded())
        renew(address, timeoutSeconds);
    else
        m_coordinator->load(address, timeoutSeconds);
}

void BrowserWebView::processEnded(bool endedByBrowser) {
    // Ended for another tab's page, which held the process this one shared: it goes on at once.
    // A crash waits for the user to reload, so a page that crashes its process is not run again
    // and again.
    if (endedByBrowser)
        MainQueue::post(m_life.guard([this] {
            if (m_webView->processEnded())
                renew(std::nullopt, BrowserTab::kLoadTimeoutSeconds);
        }));
}

void BrowserWebView::renew(const std::optional<std::string>& address, double timeoutSeconds) {
    std::shared_ptr<EngineWebView> ended = m_webView;
    // The tab keeps its back and forward list, and its page, unless none of its own had shown.
    GOwned<WebKitWebViewSessionState, webkit_web_view_session_state_unref> session(
        webkit_web_view_get_session_state(ended->view()));
    bool shownPage = m_coordinator->showsOwnPage();
    bool focused = m_hosted && m_hosted->has_focus();
    auto userAgent = ended->customUserAgent();
    unbind();
    // In the web process of the space's live views, or a new one that the space's next views share.
    m_webView = m_pool.makeWebView(m_coordinator->profileID(), ended->configuration());
    ended.reset();
    bind(userAgent);
    if (focused)
        m_hosted->grab_focus();
    webkit_web_view_restore_session_state(webView(), session.get());
    m_webView->startFirstLoad(
        m_life.guard([this, address, timeoutSeconds, shownPage, asked = m_coordinator->loadGeneration()] {
            if (m_coordinator->loadGeneration() != asked)
                return;
            if (address) {
                m_coordinator->load(*address, timeoutSeconds);
                return;
            }
            WebKitBackForwardList* list = webkit_web_view_get_back_forward_list(webView());
            if (WebKitBackForwardListItem* current = webkit_back_forward_list_get_current_item(list);
                current && shownPage) {
                webkit_web_view_go_to_back_forward_list_item(webView(), current);
                return;
            }
            if (const auto& url = m_browserTab->url())
                m_coordinator->load(url->string(), timeoutSeconds);
        }));
}
