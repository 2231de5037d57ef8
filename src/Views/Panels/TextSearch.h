#pragma once

#include <string>

// A search text to look for inside other texts, ignoring case (by Unicode case folding, after
// composing, so "É" typed either way finds "é").
class TextSearch {
public:
    explicit TextSearch(const std::string& text);

    // Whether the text holds the search text; every text holds the empty one.
    bool isIn(const std::string& text) const;

private:
    std::string m_folded;
};
