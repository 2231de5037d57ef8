/*
 * Lists the search engines and maps each to its raw text and back; a new engine needs both a list
 * row and a switch case.
 */
#include "Models/Settings/SearchEngine.h"

const std::vector<SearchEngine>& allSearchEngines() {
    static const std::vector<SearchEngine> all{SearchEngine::google, SearchEngine::duckduckgo,
                                               SearchEngine::bing, SearchEngine::startpage};
    return all;
}

std::string rawValue(SearchEngine engine) {
    switch (engine) {
    case SearchEngine::google:
        return "Google";
    case SearchEngine::duckduckgo:
        return "DuckDuckGo";
    case SearchEngine::bing:
        return "Bing";
    case SearchEngine::startpage:
        return "Startpage";
    }
    // Reached only by a value outside the enum.
    return "Google";
}

// Derived from rawValue, so the two directions cannot disagree: "Bing" is found, "bing" gives
// none.
std::optional<SearchEngine> searchEngineFromRaw(const std::string& text) {
    for (auto engine : allSearchEngines())
        if (rawValue(engine) == text)
            return engine;
    return std::nullopt;
}
