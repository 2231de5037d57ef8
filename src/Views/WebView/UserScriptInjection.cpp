/*
 * Turns each model script into an engine script and adds it to the content manager.
 */
#include "Views/WebView/UserScriptInjection.h"

#include <webkit/webkit.h>

void addUserScripts(WebKitUserContentManager* contentManager, const std::vector<PageUserScript>& scripts) {
    for (const auto& script : scripts) {
        auto time = script.time == PageUserScript::Time::documentStart
                        ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                        : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
        // The two null lists set no address filter, so the script runs on pages of every address.
        WebKitUserScript* userScript = webkit_user_script_new(
            script.source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, time, nullptr, nullptr);
        webkit_user_content_manager_add_script(contentManager, userScript);
        // The manager holds its own reference, so the one from creation is given up.
        webkit_user_script_unref(userScript);
    }
}
