#pragma once

#include <optional>
#include <string>
#include <vector>

// The search engine the user picked in the settings window.
enum class SearchEngine { google, duckduckgo, bing, startpage };

const std::vector<SearchEngine>& allSearchEngines();
std::string rawValue(SearchEngine engine);
// Only the four raw texts, compared exactly.
std::optional<SearchEngine> searchEngineFromRaw(const std::string& text);
