#pragma once

#include <webkit/webkit.h>

#include <functional>
#include <string>

// What a script run in a page gave back: its value, or the error that stopped it (one of the two
// is null).
using PageScriptDone = std::function<void(JSCValue* value, const GError* error)>;

// Runs a script in the view's page, in the named script world or, when the name is empty, in the
// page's own; done (when given) gets the answer once the engine has it.
void runPageScript(WebKitWebView* view, const std::string& script, const std::string& world,
                   PageScriptDone done = {});
