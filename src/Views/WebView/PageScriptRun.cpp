/*
 * Hands a script to the engine and returns without waiting; a caller that gave a callback gets the
 * answer later, through a heap copy of it.
 */
#include "Views/WebView/PageScriptRun.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <memory>

void runPageScript(WebKitWebView* view, const std::string& script, const std::string& world,
                   PageScriptDone done) {
    if (!done) {
        webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()),
                                            world.empty() ? nullptr : world.c_str(), nullptr, nullptr,
                                            nullptr, nullptr);
        return;
    }
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), static_cast<gssize>(script.size()), world.empty() ? nullptr : world.c_str(),
        nullptr, nullptr,
        +[](GObject* source, GAsyncResult* result, gpointer data) {
            // Takes back the copy made with new below and frees it after this one call. The value
            // is released here as well, so a callback that wants to keep it must take its own
            // reference.
            std::unique_ptr<PageScriptDone> done(static_cast<PageScriptDone*>(data));
            GErrorOut error;
            auto value = GObjectPtr<JSCValue>::adopt(
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, error.out()));
            (*done)(value.get(), value ? nullptr : error.get());
        },
        new PageScriptDone(std::move(done)));
}
