/*
 * Starts GTK and turns WebKit's asynchronous script calls into blocking ones by running the main
 * loop until the answer arrives. Waiting for page updates builds on that: one script plants a
 * counter in the page, further scripts poll it. A timeout shows in the return value, a failed GTK
 * start throws.
 */
#include "support/Engine.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "support/MainLoop.h"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

void ensureGtk() {
    // A throw leaves the static uninitialised, so the next call tries again.
    static const bool started = [] {
        if (!gtk_init_check())
            throw std::runtime_error("GTK cannot start: is there a display?");
        return true;
    }();
    (void)started;
}

std::optional<std::string> evaluateScript(WebKitWebView* view, const std::string& script,
                                          double timeoutSeconds) {
    struct Result {
        bool done = false;
        std::optional<std::string> value;
    };
    // The answer may come after this call has given up waiting: the callback keeps its own share
    // of the result, so a late one writes into it and not into a later caller's frame.
    auto result = std::make_shared<Result>();
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* async, gpointer data) {
            // Frees the heap copy of the shared pointer that was made for this call.
            std::unique_ptr<std::shared_ptr<Result>> owner(static_cast<std::shared_ptr<Result>*>(data));
            Result& result = **owner;
            auto value = GObjectPtr<JSCValue>::adopt(
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), async, nullptr));
            // A script error gives null here: value stays empty, yet done is still set and ends
            // the wait.
            if (value)
                result.value = takeText(jsc_value_to_string(value.get()));
            result.done = true;
        },
        new std::shared_ptr<Result>(result));
    if (!runUntil([&] { return result->done; }, timeoutSeconds))
        return std::nullopt;
    return result->value;
}

bool waitForPageUpdates(WebKitWebView* view, double timeoutSeconds) {
    // Setting 0 first keeps the 2 left by an earlier wait from passing for this one.
    if (!evaluateScript(view,
                        "window.mivoUpdates = 0; requestAnimationFrame(() => requestAnimationFrame(() => "
                        "window.mivoUpdates = 2)); 'asked'",
                        timeoutSeconds))
        return false;
    return runUntil([&] { return evaluateScript(view, "String(window.mivoUpdates)", timeoutSeconds) == "2"; },
                    timeoutSeconds);
}
