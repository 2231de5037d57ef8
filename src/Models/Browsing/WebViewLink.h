#pragma once

#include "Platform/Url.h"

// What a tab may ask of the web view that shows it. The web view owns the link object; the tab
// holds it weakly, so the link empties when the web view goes away.
class WebViewLink {
public:
    virtual ~WebViewLink() = default;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    virtual void stopLoading() = 0;
    // Loads with the default cache policy; the load is stopped after the time-out.
    virtual void load(const Url& url, double timeoutSeconds) = 0;
};
