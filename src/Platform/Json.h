#pragma once

#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Strict JSON reading and compact writing for stored records. Readers throw JsonError on a
// missing required key or a value of the wrong JSON kind (a number is not a Boolean); decoders
// catch it and treat the whole value as unreadable.
namespace Json {

using Value = nlohmann::json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses text; none when it is not JSON (invalid UTF-8 included).
std::optional<Value> parse(const std::string& text);
// Compact text with no added white space; none when the value holds text that is not UTF-8.
std::optional<std::string> write(const Value& value);

const Value& requireObject(const Value& value);
const Value& requireArray(const Value& value);
const Value& require(const Value& object, const char* key);
std::string requireString(const Value& object, const char* key);
bool requireBool(const Value& object, const char* key);
double requireNumber(const Value& object, const char* key);
Uuid requireUuid(const Value& object, const char* key);
// A missing key and null both give none; any other kind than the asked one throws.
std::optional<std::string> optionalString(const Value& object, const char* key);
std::optional<bool> optionalBool(const Value& object, const char* key);
std::optional<Uuid> optionalUuid(const Value& object, const char* key);
Uuid uuidFrom(const Value& value);

// A stored list: a JSON array with one encoded element per item.
template <typename T, typename Encode>
std::optional<std::string> encodeArray(const std::vector<T>& list, Encode encode) {
    Value array = Value::array();
    for (const auto& item : list)
        array.push_back(encode(item));
    return write(array);
}

// Reads a stored list all or nothing: none when the text is not a JSON array or any element
// fails to decode (the decoder throws JsonError).
template <typename Decode>
auto decodeArray(const std::string& text, Decode decode)
    -> std::optional<std::vector<decltype(decode(Value()))>> {
    auto value = parse(text);
    if (!value)
        return std::nullopt;
    try {
        std::vector<decltype(decode(Value()))> list;
        for (const auto& element : requireArray(*value))
            list.push_back(decode(element));
        return list;
    } catch (const JsonError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Json
