#pragma once

#include <optional>
#include <string>

// A JavaScript string literal that reproduces the text exactly (JSON encoding), the one way a
// value reaches a generated script; none when the text is not UTF-8.
std::optional<std::string> scriptLiteral(const std::string& text);
