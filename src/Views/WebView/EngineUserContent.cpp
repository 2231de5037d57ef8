/*
 * Turns one model script or filter at a time into an entry of the engine's content manager.
 */
#include "Views/WebView/EngineUserContent.h"

#include "Platform/GOwned.h"

void EngineUserContent::addScript(const UserScript& script) {
    if (script.source.empty())
        return;
    auto time = script.time == UserScript::Time::documentStart ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                                                               : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
    auto frames =
        script.allFrames ? WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES : WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
    // An empty world name puts the script in the page's own world, sharing its globals; a named
    // world shares only the DOM. The null lists set no address limits.
    GOwned<WebKitUserScript, webkit_user_script_unref> made(
        script.world.empty() ? webkit_user_script_new(script.source.c_str(), frames, time, nullptr, nullptr)
                             : webkit_user_script_new_for_world(script.source.c_str(), frames, time,
                                                                script.world.c_str(), nullptr, nullptr));
    // The manager takes its own reference, so `made` may drop ours on return.
    webkit_user_content_manager_add_script(m_manager, made.get());
}

void EngineUserContent::addFilter(const ContentFilter& filter) {
    if (filter)
        filter->addTo(G_OBJECT(m_manager));
}
