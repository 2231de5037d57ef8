#pragma once

#include "Models/Browsing/WebViewLink.h"

#include <jsc/jsc.h>

#include <optional>
#include <string>

// The one bridge of an extension's popup page: the page asks for a script to run in its tab's
// page and, when it gives an id, gets the outcome back through its global `__mivoCallback`.
namespace PopupBridge {

inline constexpr const char* handlerName = "mivoBridge";

struct Message {
    std::string script;
    // Without one, no reply is sent.
    std::optional<std::string> id;
};

// A message of the shape {"action": "eval", "script": text, "id": optional text}; none for
// anything else (the action compared exactly, a script that is not text).
std::optional<Message> parse(JSCValue* body);

// What the popup page is told: the result text, or "ERROR: " and the engine's description.
std::string resultText(const ScriptOutcome& outcome);

// The script that calls the popup page's `__mivoCallback` with the id and the result, when the
// page defines one; both written as escaped literals. None when either text is not UTF-8.
std::optional<std::string> replyScript(const std::string& id, const std::string& result);

} // namespace PopupBridge
