/*
 * Checks a script value's kind before reading it, so null or a wrong kind gives none or false, and
 * the number 42 is never converted to "42".
 */
#include "Views/WebView/JscValue.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

namespace Jsc {

std::optional<std::string> text(JSCValue* value) {
    if (!value || !jsc_value_is_string(value))
        return std::nullopt;
    return takeText(jsc_value_to_string(value));
}

bool isRecord(JSCValue* value) {
    return value && jsc_value_is_object(value) && !jsc_value_is_array(value);
}

std::optional<std::string> textProperty(JSCValue* object, const char* name) {
    if (!isRecord(object) || !jsc_value_object_has_property(object, name))
        return std::nullopt;
    // The getter returns a new reference, which is adopted to be released here.
    auto value = GObjectPtr<JSCValue>::adopt(jsc_value_object_get_property(object, name));
    return text(value.get());
}

} // namespace Jsc
