#pragma once

#include <optional>
#include <string>

// A JavaScript string literal that reproduces the text exactly and can neither end early nor be
// read as code: every character outside printable ASCII, and "<", ">" and "&" (so it stays inert
// inside markup too), is written as a \u escape. The one way a value reaches a generated script;
// none when the text is not UTF-8.
std::optional<std::string> scriptLiteral(const std::string& text);
