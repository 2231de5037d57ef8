#pragma once

#include <jsc/jsc.h>

#include <optional>
#include <string>

// Reading values the engine hands over from pages.
namespace Jsc {

// The text when the value is a string; none for any other kind.
std::optional<std::string> text(JSCValue* value);
// Whether the value is a plain object: not an array, not a primitive.
bool isRecord(JSCValue* value);
// The text of the object's own or inherited property; none when it is missing or not a string.
std::optional<std::string> textProperty(JSCValue* object, const char* name);

} // namespace Jsc
