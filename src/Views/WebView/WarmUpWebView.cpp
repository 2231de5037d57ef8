#include "Views/WebView/WarmUpWebView.h"

WarmUpWebView::WarmUpWebView() {
    WebKitNetworkSession* session = webkit_network_session_new_ephemeral();
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
    g_object_unref(session);
    g_object_ref_sink(view);
    m_view = GObjectPtr<WebKitWebView>::adopt(view);
    webkit_web_view_load_html(view, html.c_str(), nullptr);
}
