/*
 * Wraps nlohmann::json for strict reading of records. The typed readers fetch a member through
 * require or optionalValue, then check its kind before converting, so a mismatch surfaces as
 * JsonError rather than as the library's own exception. parse and write report failure as an empty
 * optional instead.
 */
#include "Platform/Json.h"

namespace Json {

std::optional<Value> parse(const std::string& text) {
    // With exceptions turned off, bad input comes back as a discarded value, which is distinct
    // from a valid JSON null.
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<std::string> write(const Value& value) {
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Returns its argument so that checks can be chained; the reference is valid only as long as that
// value.
const Value& requireObject(const Value& value) {
    if (!value.is_object())
        throw JsonError("expected an object");
    return value;
}

const Value& requireArray(const Value& value) {
    if (!value.is_array())
        throw JsonError("expected an array");
    return value;
}

// The object check comes first because find on an array or a string just reports no match, which
// would pass for a missing key. A member holding null is returned, and the typed readers then
// reject it by kind.
const Value& require(const Value& object, const char* key) {
    requireObject(object);
    auto it = object.find(key);
    if (it == object.end())
        throw JsonError(std::string("missing key ") + key);
    return *it;
}

std::string requireString(const Value& object, const char* key) {
    const Value& value = require(object, key);
    if (!value.is_string())
        throw JsonError(std::string("expected text at ") + key);
    return value.get<std::string>();
}

bool requireBool(const Value& object, const char* key) {
    const Value& value = require(object, key);
    if (!value.is_boolean())
        throw JsonError(std::string("expected a Boolean at ") + key);
    return value.get<bool>();
}

// Integers pass as well: 3 comes back as 3.0, while the text "3" throws.
double requireNumber(const Value& object, const char* key) {
    const Value& value = require(object, key);
    if (!value.is_number())
        throw JsonError(std::string("expected a number at ") + key);
    return value.get<double>();
}

Uuid uuidFrom(const Value& value) {
    if (!value.is_string())
        throw JsonError("expected UUID text");
    auto id = Uuid::parse(value.get_ref<const std::string&>());
    if (!id)
        throw JsonError("invalid UUID text");
    return *id;
}

Uuid requireUuid(const Value& object, const char* key) {
    return uuidFrom(require(object, key));
}

namespace {
// For key "k", both {} and {"k":null} give a null pointer, while a non-object throws. The pointer
// refers into the object and must not outlive it.
const Value* optionalValue(const Value& object, const char* key) {
    requireObject(object);
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}
} // namespace

std::optional<std::string> optionalString(const Value& object, const char* key) {
    const Value* value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw JsonError(std::string("expected text at ") + key);
    return value->get<std::string>();
}

std::optional<bool> optionalBool(const Value& object, const char* key) {
    const Value* value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        throw JsonError(std::string("expected a Boolean at ") + key);
    return value->get<bool>();
}

std::optional<Uuid> optionalUuid(const Value& object, const char* key) {
    const Value* value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    // Malformed text throws, so a damaged identifier is not mistaken for an absent one.
    return uuidFrom(*value);
}

} // namespace Json
