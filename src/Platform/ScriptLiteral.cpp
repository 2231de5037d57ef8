/*
 * Turns text into a script string literal in two passes: the JSON encoder quotes and escapes it,
 * then three markup characters are replaced.
 */
#include "Platform/ScriptLiteral.h"

#include <nlohmann/json.hpp>

std::optional<std::string> scriptLiteral(const std::string& text) {
    std::string json;
    try {
        // Escapes quotes, backslashes and controls, and writes all else beyond ASCII as \u escapes.
        json = nlohmann::json(text).dump(-1, ' ', true);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    std::string literal;
    literal.reserve(json.size());
    // The dump is pure ASCII, so a byte-wise walk cannot split a character.
    for (char c : json) {
        switch (c) {
        case '<':
            literal += "\\u003c";
            break;
        case '>':
            literal += "\\u003e";
            break;
        case '&':
            literal += "\\u0026";
            break;
        default:
            literal += c;
        }
    }
    return literal;
}
