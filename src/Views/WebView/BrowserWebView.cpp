#include "Views/WebView/BrowserWebView.h"

#include "Views/Kit/Later.h"
#include "Views/WebView/DrawingPolicy.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/JscValue.h"
#include "Views/WebView/PageBridges.h"
#include "Views/WebView/PageScriptRun.h"
#include "Views/WebView/WebViewPool.h"

#include <glibmm/main.h>

namespace {
// The tab's commands, sent to the web view while it shows the tab.
class TabWebViewLink final : public WebViewLink {
public:
    explicit TabWebViewLink(BrowserWebViewCoordinator& coordinator) : m_coordinator(coordinator) {}
    void goBack() override {
        if (auto* view = m_coordinator.webView())
            webkit_web_view_go_back(view);
    }
    void goForward() override {
        if (auto* view = m_coordinator.webView())
            webkit_web_view_go_forward(view);
    }
    void reload() override {
        if (auto* view = m_coordinator.webView())
            webkit_web_view_reload(view);
    }
    void stopLoading() override {
        if (auto* view = m_coordinator.webView())
            webkit_web_view_stop_loading(view);
    }
    void load(const Url& url, double timeoutSeconds) override {
        m_coordinator.load(url.string(), timeoutSeconds);
    }
    void evaluate(const std::string& script, std::function<void(const ScriptOutcome&)> done) override {
        WebKitWebView* view = m_coordinator.webView();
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
    BrowserWebViewCoordinator& m_coordinator;
};

std::optional<std::string> spaceUserAgent(const Profile& profile) {
    return profile.userAgent.empty() ? std::nullopt : std::optional<std::string>(profile.userAgent);
}
} // namespace

BrowserWebView::BrowserWebView(const Profile& profile, std::shared_ptr<BrowserTab> browserTab,
                               BrowserWebViewServices& services)
    : m_profile(profile), m_browserTab(std::move(browserTab)), m_pool(services.pool),
      m_coordinator(std::make_unique<Coordinator>(m_browserTab, profile.id, services.configuration.settings,
                                                  services.dialogs, services.downloads, services.savePanel)) {
    m_bridges = std::make_unique<PageBridges>(*m_coordinator, services.history, services.vault);
    set_hexpand(true);
    set_vexpand(true);
    WebViewConfiguration configuration = makeWebViewConfiguration(m_profile, services.configuration);
    m_webView = m_pool.dequeueWebView(m_profile, std::move(configuration));

    m_coordinator->attach(m_webView);
    // Clears a user agent a pooled web view may still carry from another space record.
    m_webView->setCustomUserAgent(spaceUserAgent(m_profile));
    m_link = std::make_shared<TabWebViewLink>(*m_coordinator);
    m_browserTab->setWebView(m_link);
    m_coordinator->setupObservers();

    m_hosted = Glib::wrap(GTK_WIDGET(m_webView->view()));
    m_hosted->set_hexpand(true);
    m_hosted->set_vexpand(true);
    append(*m_hosted);

    if (const auto& url = m_browserTab->url())
        m_webView->startFirstLoad(
            m_life.guard([this, address = url->string(), asked = m_coordinator->loadGeneration()] {
                // Unless the tab has been sent somewhere else meanwhile.
                if (m_coordinator->loadGeneration() == asked)
                    m_coordinator->load(address, BrowserTab::kLoadTimeoutSeconds);
            }));
}

BrowserWebView::~BrowserWebView() {
    // Deleted directly, the page's view is still in the box; a managed box let it go when it was
    // destroyed.
    if (m_hosted && m_hosted->get_parent() == this)
        remove(*m_hosted);
    m_coordinator->detach();
    // The link goes with this view, so the tab's weak link empties.
    m_link.reset();
    m_pool.enqueueWebView(std::move(m_webView), m_coordinator->profileID());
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
    later(*this, [this] { drawnOnScreen(); });
}

void BrowserWebView::drawnOnScreen() {
    if (WebKitWebView* view = webView())
        applyShownDrawingPolicy(webkit_web_view_get_settings(view));
}

bool BrowserWebView::grab_focus_vfunc() {
    return m_hosted && m_hosted->grab_focus();
}

void BrowserWebView::setProfile(const Profile& profile) {
    m_profile = profile;
    if (m_webView->customUserAgent() == spaceUserAgent(profile))
        return;
    // An empty user agent leaves the earlier one in force until the web view is made again.
    if (!profile.userAgent.empty())
        m_webView->setCustomUserAgent(profile.userAgent);
}
