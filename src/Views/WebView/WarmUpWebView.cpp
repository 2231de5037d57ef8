/*
 * Loads a fixed page from memory on construction, with no base address.
 */
#include "Views/WebView/WarmUpWebView.h"

#include "Platform/Engine/EngineDataStores.h"

WarmUpWebView::WarmUpWebView() : m_engine(makeBaseWebViewConfiguration(engineEphemeralStore())) {
    webkit_web_view_load_html(m_engine.view(), html.c_str(), nullptr);
}
