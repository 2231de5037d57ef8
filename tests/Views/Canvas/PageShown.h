#pragma once

#include "support/MainLoop.h"

#include <webkit/webkit.h>

#include <string>

// Waits until the web view shows the address and has stopped loading, whether its page finished
// before this call or finishes during it: tabs of a restored space all load at once.
inline bool waitUntilShown(WebKitWebView* view, const std::string& uri) {
    return runUntil([&] {
        const char* current = webkit_web_view_get_uri(view);
        return current && uri == current && !webkit_web_view_is_loading(view);
    });
}
