#pragma once

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "Platform/SignalConnection.h"
#include "support/Engine.h"
#include "support/MainLoop.h"

#include <webkit/webkit.h>

#include <optional>
#include <string>

// A bare web view on its own content manager and an in-memory session, for engine tests.
class TestWebView {
public:
    TestWebView() {
        ensureGtk();
        m_contentManager = GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
        m_session = GObjectPtr<WebKitNetworkSession>::adopt(webkit_network_session_new_ephemeral());
    }
    TestWebView(const TestWebView&) = delete;
    TestWebView& operator=(const TestWebView&) = delete;

    WebKitUserContentManager* contentManager() const { return m_contentManager.get(); }

    // Sends every load through the proxy, so a loopback server can answer for any host name.
    void useProxy(const std::string& proxyURL) {
        GOwned<WebKitNetworkProxySettings, webkit_network_proxy_settings_free> proxy(
            webkit_network_proxy_settings_new(proxyURL.c_str(), nullptr));
        webkit_network_session_set_proxy_settings(m_session.get(), WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                  proxy.get());
    }

    // Makes the web view; content added to the manager after this reaches only later pages.
    WebKitWebView* view() {
        if (!m_view) {
            m_view = GObjectPtr<WebKitWebView>::adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(
                g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", m_contentManager.get(),
                             "network-session", m_session.get(), nullptr))));
            m_loadChanged =
                SignalConnection(m_view.get(), "load-changed",
                                 G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                                     if (event == WEBKIT_LOAD_FINISHED)
                                         static_cast<TestWebView*>(self)->m_finished = true;
                                 }),
                                 this);
        }
        return m_view.get();
    }

    bool load(const std::string& url) {
        m_finished = false;
        webkit_web_view_load_uri(view(), url.c_str());
        return runUntil([&] { return m_finished; }, 30);
    }

    // The script's result as text; none on an error.
    std::optional<std::string> evaluate(const std::string& script) { return evaluateScript(view(), script); }

    // Evaluates until the script's result is the expected text.
    bool waitFor(const std::string& script, const std::string& expected, double timeout = 30) {
        return runUntil([&] { return evaluate(script) == expected; }, timeout);
    }

private:
    GObjectPtr<WebKitUserContentManager> m_contentManager;
    GObjectPtr<WebKitNetworkSession> m_session;
    GObjectPtr<WebKitWebView> m_view;
    SignalConnection m_loadChanged;
    bool m_finished = false;
};
