#include "Views/WebView/ExtensionPopupView.h"

#include "Platform/Engine/EngineDataStores.h"
#include "Views/Kit/Later.h"
#include "Views/WebView/PageScriptRun.h"
#include "Views/WebView/PopupBridge.h"

#include <algorithm>

namespace {
// The base address of the popup page: relative addresses in it lead nowhere.
const char* const baseAddress = "about:blank";

bool isPopupPage(WebKitNavigationPolicyDecision* decision) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    WebKitURIRequest* request = action ? webkit_navigation_action_get_request(action) : nullptr;
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    return uri && std::string(uri) == baseAddress;
}

WebViewConfiguration popupConfiguration() {
    WebViewConfiguration configuration = makeBaseWebViewConfiguration(engineDefaultStore());
    addBridge(configuration, PopupBridge::handlerName);
    return configuration;
}
} // namespace

ExtensionPopupView::ExtensionPopupView(const std::string& html, std::shared_ptr<BrowserTab> tab,
                                       BrowserViewModel& viewModel)
    : m_tab(std::move(tab)), m_viewModel(viewModel), m_engine(popupConfiguration()) {
    set_name("ExtensionPopupView");
    set_size_request(popupWidth, popupHeight);

    // The page is drawn on the popover's own background: the engine web view's is clear.
    WebKitWebView* view = m_engine.view();
    m_engine.setBridgeHandler([this](const std::string&, JSCValue* body) { received(body); });
    m_connections.emplace_back(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    m_connections.emplace_back(view, "load-changed", G_CALLBACK(onLoadChanged), this);
    webkit_web_view_load_html(view, html.c_str(), baseAddress);

    m_hosted = Glib::wrap(GTK_WIDGET(view));
    m_hosted->set_hexpand(true);
    m_hosted->set_vexpand(true);
    append(*m_hosted);

    m_viewModel.changed.connect(sigc::mem_fun(*this, &ExtensionPopupView::listChanged));
}

ExtensionPopupView::~ExtensionPopupView() {
    m_connections.clear();
    m_engine.setBridgeHandler(nullptr);
    webkit_user_content_manager_unregister_script_message_handler(
        m_engine.configuration().userContentManager.get(), PopupBridge::handlerName, nullptr);
    webkit_web_view_stop_loading(m_engine.view());
    // Deleted directly, the box still holds the page and lets it go here. Destroyed by the
    // toolkit (its popover let it go), the box has released its children already.
    if (m_hosted && m_hosted->get_parent() == this)
        remove(*m_hosted);
}

gboolean ExtensionPopupView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                            WebKitPolicyDecisionType type, gpointer data) {
    auto* self = static_cast<ExtensionPopupView*>(data);
    switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
        // The first navigation is the popup's own page; nothing may replace it, in any frame.
        if (!self->m_pageAllowed && isPopupPage(WEBKIT_NAVIGATION_POLICY_DECISION(decision))) {
            self->m_pageAllowed = true;
            webkit_policy_decision_use(decision);
        } else {
            webkit_policy_decision_ignore(decision);
        }
        return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
        webkit_policy_decision_ignore(decision);
        return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
        break;
    }
    return FALSE;
}

void ExtensionPopupView::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<ExtensionPopupView*>(data);
    if (event == WEBKIT_LOAD_STARTED)
        ++self->m_loadsStarted;
    else if (event == WEBKIT_LOAD_COMMITTED && self->m_loadsStarted == 1)
        self->m_pageCommitted = true;
}

bool ExtensionPopupView::showsItsOwnPage() const {
    // Any later load, had one got past the policy, would show another document.
    return m_pageCommitted && m_loadsStarted == 1;
}

bool ExtensionPopupView::tabIsListed() const {
    const auto& tabs = m_viewModel.tabs();
    return m_tab && std::any_of(tabs.begin(), tabs.end(), [&](const auto& tab) { return tab == m_tab; });
}

void ExtensionPopupView::listChanged() {
    if (!m_tab || tabIsListed())
        return;
    m_tab.reset();
    tabClosed.emit();
}

void ExtensionPopupView::received(JSCValue* body) {
    // The body lives only during this call: everything needed is read from it now.
    auto message = PopupBridge::parse(body);
    if (!message || !showsItsOwnPage() || !tabIsListed())
        return;
    auto link = m_tab->webView();
    if (!link)
        return;
    link->evaluate(message->script, m_life.guard([this, id = message->id](const ScriptOutcome& outcome) {
        if (!id)
            return;
        later(*this, [this, id = *id, result = PopupBridge::resultText(outcome)] { reply(id, result); });
    }));
}

void ExtensionPopupView::reply(const std::string& id, const std::string& result) {
    if (!showsItsOwnPage())
        return;
    auto script = PopupBridge::replyScript(id, result);
    if (!script)
        return;
    runPageScript(m_engine.view(), *script, "");
}
