#pragma once

#include "Models/History/HistoryEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The stored form of the history ("SavedBrowserHistory"): one JSON object whose keys are the
// space ids and whose values are the spaces' entry lists, newest first. Decoding is all or
// nothing.
namespace HistoryCoding {

using HistoryMap = std::map<Uuid, std::vector<HistoryEntry>>;

std::optional<std::string> encode(const HistoryMap& history);
// The same document built from lists encoded one by one, so an unchanged list need not be
// encoded again.
std::optional<std::string> encodeList(const std::vector<HistoryEntry>& entries);
std::string joinLists(const std::map<Uuid, std::string>& encodedLists);
std::optional<HistoryMap> decode(const std::string& text);

} // namespace HistoryCoding
