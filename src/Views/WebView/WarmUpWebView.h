#pragma once

#include "Views/WebView/EngineWebView.h"

#include <webkit/webkit.h>

#include <string>

// A web view that is never shown, pooled or asked anything again, kept for the life of the
// application: its page has the engine start a web process and load its page machinery ahead of
// the pages that come later. It is made once the first window's first page has loaded: made
// before, its web process started ahead of the first tab's, which waited behind it. It keeps
// nothing: a session of its own, ephemeral (the engine's default session would make a set of
// folders nobody uses).
class WarmUpWebView {
public:
    inline static const std::string html = "<html><body><!-- WARMUP --></body></html>";

    WarmUpWebView();
    WarmUpWebView(const WarmUpWebView&) = delete;
    WarmUpWebView& operator=(const WarmUpWebView&) = delete;

    WebKitWebView* view() const { return m_engine.view(); }

private:
    EngineWebView m_engine;
};
