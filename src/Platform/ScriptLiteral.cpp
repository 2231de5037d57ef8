#include "Platform/ScriptLiteral.h"

#include "Platform/Json.h"

std::optional<std::string> scriptLiteral(const std::string& text) {
    return Json::write(Json::Value(text));
}
