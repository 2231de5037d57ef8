#include "support/Engine.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "support/MainLoop.h"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <stdexcept>

void ensureGtk() {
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
    } result;
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* async, gpointer data) {
            auto* result = static_cast<Result*>(data);
            auto value = GObjectPtr<JSCValue>::adopt(
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), async, nullptr));
            if (value)
                result->value = takeText(jsc_value_to_string(value.get()));
            result->done = true;
        },
        &result);
    runUntil([&] { return result.done; }, timeoutSeconds);
    return result.value;
}
