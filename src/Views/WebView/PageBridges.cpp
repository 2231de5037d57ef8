#include "Views/WebView/PageBridges.h"

#include "Models/Browsing/ThemeColor.h"
#include "Models/History/HistoryManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/AsciiCase.h"
#include "Platform/GObjectPtr.h"
#include "Platform/MainQueue.h"
#include "Platform/Resources.h"
#include "Views/WebView/BrowserWebViewCoordinator.h"
#include "Views/WebView/JscValue.h"
#include "Views/WebView/PageScriptRun.h"
#include "Views/WebView/PageScripts.h"

#include <optional>

namespace {
// A host in the form the parsed address gives it: lower-case, an IPv6 literal without brackets
// (a page's location.hostname keeps them).
std::string normalHost(const std::string& host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return asciiLowercase(host.substr(1, host.size() - 2));
    return asciiLowercase(host);
}

// The host of the address the web view shows now, lower-cased; empty without one.
std::string currentHost(WebKitWebView* view) {
    const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
    auto url = uri ? Url::parse(uri) : std::nullopt;
    return url ? normalHost(url->host()) : std::string();
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1")
        return true;
    auto address = GObjectPtr<GInetAddress>::adopt(g_inet_address_new_from_string(host.c_str()));
    return address && g_inet_address_get_is_loopback(address.get());
}
} // namespace

PageBridges::PageBridges(BrowserWebViewCoordinator& coordinator, HistoryManager& history,
                         PasswordVault& vault)
    : m_coordinator(coordinator), m_history(history), m_vault(vault) {
    coordinator.scriptMessageReceived.connect(sigc::mem_fun(*this, &PageBridges::received));
    coordinator.pageFinished.connect(sigc::mem_fun(*this, &PageBridges::pageFinished));
    coordinator.pageKept.connect(sigc::mem_fun(*this, &PageBridges::pageKept));
}

bool PageBridges::acceptsAutofill(const Url& url) {
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopbackHost(asciiLowercase(url.host())));
}

void PageBridges::received(const std::string& bridge, JSCValue* body) {
    // The body lives only during this call: everything needed is read from it now.
    if (bridge == credentialsBridgeName)
        capturedLogin(body);
    else if (bridge == themeColorBridgeName)
        themeColor(body);
}

void PageBridges::capturedLogin(JSCValue* body) {
    if (!Jsc::isRecord(body))
        return;
    auto username = Jsc::textProperty(body, "username");
    auto password = Jsc::textProperty(body, "password");
    auto domain = Jsc::textProperty(body, "domain");
    if (!username || !password || !domain)
        return;
    // The login belongs to the page the web view shows; a message naming another host is dropped.
    std::string host = currentHost(m_coordinator.webView());
    if (host.empty() || normalHost(*domain) != host)
        return;
    m_vault.offerToSave(m_coordinator.profileID(), host, *username, *password);
}

void PageBridges::themeColor(JSCValue* body) {
    auto text = Jsc::text(body);
    if (!text)
        return;
    MainQueue::post(m_life.guard([this, text = *text] {
        if (auto colour = parseColor(text))
            m_coordinator.browserTab()->setThemeColor(*colour);
    }));
}

void PageBridges::pageFinished(const Url& url, const std::string& title) {
    WebKitWebView* view = m_coordinator.webView();
    if (!title.empty() || !view) {
        afterLoad(url, title);
        return;
    }
    // The engine may report a page's title only after its finish; the page itself knows it.
    runPageScript(view, "document.title", m_coordinator.bridgeWorld(),
                  m_life.guard([this, url](JSCValue* value, const GError*) {
                      afterLoad(url, Jsc::text(value).value_or(""));
                  }));
}

void PageBridges::pageKept() {
    // The failed load's addresses cleared the tab's theme colour; the page still shown has it.
    if (WebKitWebView* view = m_coordinator.webView())
        runPageScript(view, "if (window.__mivoReportTheme) window.__mivoReportTheme(); true",
                      m_coordinator.bridgeWorld());
}

void PageBridges::afterLoad(const Url& url, const std::string& title) {
    // History keeps no user name or password of the address.
    m_history.addEntry(m_coordinator.profileID(), url.withoutUserInfo().string(), title);
    WebKitWebView* view = m_coordinator.webView();
    if (!view || !acceptsAutofill(url))
        return;
    auto login = m_vault.findCredential(asciiLowercase(url.host()), m_coordinator.profileID());
    if (!login)
        return;
    static const std::string script = resourceText("scripts/autofill.js").value_or("");
    // The values reach the script as its arguments: data, never code.
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "username", "s", login->username.c_str());
    g_variant_dict_insert(&arguments, "password", "s", login->password.c_str());
    std::string world = m_coordinator.bridgeWorld();
    webkit_web_view_call_async_javascript_function(
        view, script.c_str(), static_cast<gssize>(script.size()), g_variant_dict_end(&arguments),
        world.empty() ? nullptr : world.c_str(), nullptr, nullptr, nullptr, nullptr);
}
