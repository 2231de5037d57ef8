#include "Models/Spaces/NameRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(NameRule, ANameIsTrimmedOfAllWhiteSpaceAndRefusedWhenNothingIsLeft) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"Work", "Work"},
        {"  Work  ", "Work"},
        {"\tWork\t", "Work"},
        {"\nWork\r\n", "Work"},
        {"My  Work", "My  Work"},     // white space inside is kept
        {"\u00A0Work\u3000", "Work"}, // no-break and ideographic spaces
        {"\u2028Work\u2029", "Work"}, // line and paragraph separators
        {"\vWork\f", "Work"},
        {"Caf\u00E9", "Caf\u00E9"}, // a letter that ends in a continuation byte
        {"\u2605", "\u2605"},
        {"_", "_"},
        {"", std::nullopt},
        {" ", std::nullopt},
        {" \t ", std::nullopt},
        {"\n", std::nullopt},
        {"\n\r\n", std::nullopt},
        {"\u00A0\u2003\u0085", std::nullopt},
        {"\x80 ", std::string("\x80")}, // a broken byte is no white space: it stays
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(acceptedName(typed), expected) << '"' << typed << '"';
}
