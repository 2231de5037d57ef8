/*
 * Writes the history map as a JSON object of lists and reads it back. Encoding has two stages:
 * encodeList turns one space's entries into finished JSON text, and joinLists pastes such texts
 * together without parsing them, so a caller can keep the texts of unchanged lists. encode runs
 * both stages for a whole map. decode goes the other way and gives either the complete map or
 * none.
 */
#include "Models/History/HistoryCoding.h"

#include "Platform/Json.h"

namespace HistoryCoding {
namespace {
Json::Value encodeEntry(const HistoryEntry& entry) {
    // Each inner pair starts with a string, so the JSON library builds an object from the braces
    // and not an array of arrays.
    return {{"id", entry.id.string()},
            {"url", entry.url},
            {"title", entry.title},
            {"timestamp", entry.timestamp}};
}

// Looks members up by name, so extra ones are ignored. An error raised by a require call passes
// through here and ends the whole decode.
HistoryEntry decodeEntry(const Json::Value& value) {
    HistoryEntry entry;
    entry.id = Json::requireUuid(value, "id");
    entry.url = Json::requireString(value, "url");
    entry.title = Json::requireString(value, "title");
    entry.timestamp = Json::requireNumber(value, "timestamp");
    return entry;
}
} // namespace

std::optional<std::string> encodeList(const std::vector<HistoryEntry>& entries) {
    return Json::encodeArray(entries, encodeEntry);
}

// Each list must already be valid JSON text, as encodeList makes it, because it is copied in
// unchecked. An empty map gives "{}".
std::string joinLists(const std::map<Uuid, std::string>& encodedLists) {
    // Only a size estimate for reserve: 2 for the braces, and 42 per list to cover a 36-character
    // id, two quotes, a colon and a comma. Two lists of 100 bytes reserve 286.
    std::size_t size = 2;
    for (const auto& [profileID, list] : encodedLists)
        size += list.size() + 42;
    std::string document;
    document.reserve(size);
    document += '{';
    for (const auto& [profileID, list] : encodedLists) {
        if (document.size() > 1)
            document += ',';
        // An id's text needs no escaping.
        document += '"' + profileID.string() + "\":";
        document += list;
    }
    document += '}';
    return document;
}

std::optional<std::string> encode(const HistoryMap& history) {
    std::map<Uuid, std::string> lists;
    for (const auto& [profileID, entries] : history) {
        auto list = encodeList(entries);
        if (!list)
            return std::nullopt;
        // The list is moved out of its optional, which saves copying a long text.
        lists[profileID] = std::move(*list);
    }
    return joinLists(lists);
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
            // Creates the key even when the list is empty, so a space stored with "[]" comes back
            // as an empty list. This must come after the duplicate test, which relies on the key
            // being absent.
            auto& entries = history[*profileID];
            for (const auto& element : Json::requireArray(list))
                entries.push_back(decodeEntry(element));
        }
        return history;
    } catch (const Json::JsonError&) {
        // The entries gathered so far are dropped with the local map, so no caller sees half a
        // history.
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace HistoryCoding
