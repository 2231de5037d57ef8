#pragma once

#include "Platform/Url.h"

#include <functional>
#include <string>

// How a script run in a page ended: its result when that was text (empty for any other result),
// or the engine's description of the error.
struct ScriptOutcome {
    bool failed = false;
    std::string text;
};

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
    // Runs the script in the main frame of the page shown now, in the page's own script world.
    // `done` (when given) runs on the main thread when the script has ended, also when the link is
    // gone by then; it does not run when there is no page to run in, which is all a link without
    // a page does.
    virtual void evaluate(const std::string& script, std::function<void(const ScriptOutcome&)> done) {
        (void)script;
        (void)done;
    }
};
