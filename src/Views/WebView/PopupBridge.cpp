/*
 * Checks a popup page's message on the way in and writes the script that carries the outcome back;
 * running either script is left to the caller.
 */
#include "Views/WebView/PopupBridge.h"

#include "Platform/ScriptLiteral.h"
#include "Views/WebView/JscValue.h"

namespace PopupBridge {

std::optional<Message> parse(JSCValue* body) {
    // A missing action compares unequal to "eval", so it is refused like a wrong one.
    if (!Jsc::isRecord(body) || Jsc::textProperty(body, "action") != "eval")
        return std::nullopt;
    auto script = Jsc::textProperty(body, "script");
    if (!script)
        return std::nullopt;
    // A missing id does not refuse the message.
    return Message{*script, Jsc::textProperty(body, "id")};
}

std::string resultText(const ScriptOutcome& outcome) {
    return outcome.failed ? "ERROR: " + outcome.text : outcome.text;
}

std::optional<std::string> replyScript(const std::string& id, const std::string& result) {
    auto idLiteral = scriptLiteral(id);
    auto resultLiteral = scriptLiteral(result);
    if (!idLiteral || !resultLiteral)
        return std::nullopt;
    return "if (typeof window.__mivoCallback === 'function') window.__mivoCallback(" + *idLiteral + ", " +
           *resultLiteral + ");";
}

} // namespace PopupBridge
