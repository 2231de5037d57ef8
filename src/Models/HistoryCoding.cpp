/*
 * Converts the history map to JSON text and back through a single JSON tree. encode builds the
 * tree with one member per space and writes it in one go; decode parses the text, checks the ids
 * and fills a new map, returning none at the first id or entry it cannot accept.
 */
#include "Models/HistoryCoding.h"

#include "Platform/Json.h"

namespace HistoryCoding {
namespace {
Json::Value encodeEntry(const HistoryEntry& entry) {
    return {{"id", entry.id.string()},
            {"url", entry.url},
            {"title", entry.title},
            {"timestamp", entry.timestamp}};
}

HistoryEntry decodeEntry(const Json::Value& value) {
    HistoryEntry entry;
    entry.id = Json::requireUuid(value, "id");
    entry.url = Json::requireString(value, "url");
    entry.title = Json::requireString(value, "title");
    entry.timestamp = Json::requireNumber(value, "timestamp");
    return entry;
}
} // namespace

std::optional<std::string> encode(const HistoryMap& history) {
    // Starts as an object so that an empty history is written as "{}"; a default value would be
    // written as null.
    Json::Value document = Json::Value::object();
    for (const auto& [profileID, entries] : history) {
        // Starts as an array for the same reason: a space without entries must give "[]", since
        // decode asks for an array under each key.
        Json::Value list = Json::Value::array();
        for (const auto& entry : entries)
            list.push_back(encodeEntry(entry));
        document[profileID.string()] = std::move(list);
    }
    return Json::write(document);
}

std::optional<HistoryMap> decode(const std::string& text) {
    auto document = Json::parse(text);
    if (!document)
        return std::nullopt;
    try {
        HistoryMap history;
        for (const auto& [key, list] : Json::requireObject(*document).items()) {
            auto profileID = Uuid::parse(key);
            // The same id written in two letter cases: neither list may silently replace the other.
            if (!profileID || history.count(*profileID))
                return std::nullopt;
            // Inserted only after the duplicate test above, which would otherwise find the key
            // just made. Entries keep the order of the stored array.
            auto& entries = history[*profileID];
            for (const auto& element : Json::requireArray(list))
                entries.push_back(decodeEntry(element));
        }
        return history;
    } catch (const Json::JsonError&) {
        // Errors from the helpers and from the JSON library itself both end here, and the partly
        // filled map is discarded.
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace HistoryCoding
