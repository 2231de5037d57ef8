/*
 * Reads JavaScriptCore values without coercion: a value of another kind gives none instead of
 * being converted to text.
 */
#include "Platform/JscValue.h"

namespace Jsc {

std::optional<std::string> text(JSCValue* value) {
    if (!value || !jsc_value_is_string(value))
        return std::nullopt;
    gchar* chars = jsc_value_to_string(value);
    std::string result(chars ? chars : "");
    g_free(chars);
    return result;
}

// Arrays are objects in JavaScript too, so they need their own exclusion.
bool isRecord(JSCValue* value) {
    return value && jsc_value_is_object(value) && !jsc_value_is_array(value);
}

std::optional<std::string> textProperty(JSCValue* object, const char* name) {
    if (!isRecord(object) || !jsc_value_object_has_property(object, name))
        return std::nullopt;
    JSCValue* value = jsc_value_object_get_property(object, name);
    auto result = text(value);
    // The getter handed over a reference, and text has already copied the characters.
    g_object_unref(value);
    return result;
}

} // namespace Jsc
