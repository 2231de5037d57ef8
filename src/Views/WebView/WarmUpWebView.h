#pragma once

#include "Views/WebView/EngineWebView.h"

#include <webkit/webkit.h>

#include <string>

// A web view that is never shown, pooled or asked anything again: its page starts the engine's
// web process while the window is still being built, so the first tab's page need not wait for
// one. It keeps nothing: a session of its own, ephemeral (the engine's default session would make
// a set of folders nobody uses).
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
