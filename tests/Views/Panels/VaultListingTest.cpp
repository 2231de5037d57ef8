/*
 * Checks the plain functions behind the vault's list without any window: which logins are
 * displayed and in what order, how a password is masked, and which badge stands for a domain. Each
 * test runs a table of cases through one function. The mask and badge tables centre on text in
 * which one visible character takes several bytes or code points.
 */
#include "Views/Panels/VaultListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The bullet takes several bytes in UTF-8, so the text is built by appending strings and not by
// repeating a char. Zero gives an empty string.
std::string bullets(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\u2022";
    return text;
}

// The last field of a login is the time it is sorted by: 300, 200, 200, 100, 50 gives bank, shop,
// news, mail, EXAMPLE.org. Shop and news tie and keep their stored order.
TEST(VaultListing, TheListIsFilteredBySpaceAndSearchThenNewestFirst) {
    const Uuid a = Uuid::random(), b = Uuid::random();
    // In the order they were saved; two were saved at the same moment.
    const std::vector<SavedCredential> logins = {
        {Uuid::random(), a, "mail.example.com", "ada@mail.test", "Secret1", 100},
        {Uuid::random(), b, "bank.test", "bob", "example", 300},
        {Uuid::random(), a, "shop.test", "", "x", 200},
        {Uuid::random(), a, "news.test", "reader", "y", 200},
        {Uuid::random(), b, "EXAMPLE.org", "carol", "z", 50},
    };
    // No space means all spaces, and an empty search filters nothing.
    struct Case {
        const char* name;
        std::optional<Uuid> space;
        const char* search;
        std::vector<std::string> domains;
    };
    // The password of bank.test is "example", yet the search for "EXAMPLE" must not return it. The
    // blank matches nothing because no domain or user name here contains one, which shows that it
    // is not trimmed away.
    const Case cases[] = {
        {"all, newest first, ties in stored order",
         std::nullopt,
         "",
         {"bank.test", "shop.test", "news.test", "mail.example.com", "EXAMPLE.org"}},
        {"one space", a, "", {"shop.test", "news.test", "mail.example.com"}},
        {"the other space", b, "", {"bank.test", "EXAMPLE.org"}},
        {"a space with none", Uuid::random(), "", {}},
        {"search in capitals", std::nullopt, "EXAMPLE", {"mail.example.com", "EXAMPLE.org"}},
        {"search and space", b, "example", {"EXAMPLE.org"}},
        {"a user name only", std::nullopt, "READER", {"news.test"}},
        {"the password is not searched", std::nullopt, "Secret1", {}},
        {"a blank is searched too", std::nullopt, " ", {}},
        {"part of a user name", a, "@mail", {"mail.example.com"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> domains;
        for (const auto& login : VaultListing::displayed(logins, c.space, c.search))
            domains.push_back(login.domain);
        EXPECT_EQ(domains, c.domains) << c.name;
    }
}

TEST(VaultListing, TheMaskCountsWhatAReaderSeesUpToTen) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"abc", 3},
        {"twenty-five characters!!", 10},
        {"0123456789", 10},
        {"012345678", 9},
        {"p\u00e4ssw\u00f6rd", 8},                         // composed accents: 8 letters in 10 bytes
        {"pa\u0308ssw\u00f6rd", 8},                        // a letter and its combining mark count once
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1}, // one family emoji of five code points
        {"\U0001F1E9\U0001F1EA!", 2},                      // a flag and a mark
        {"a\U0001F44D\U0001F3FDb", 3},                     // a thumb with its skin tone
        {"\xff\xfe", 2},                                   // not UTF-8: each bad byte is one replacement
    };
    for (const auto& [password, count] : cases)
        EXPECT_EQ(VaultListing::mask(password), bullets(count)) << password;
}

// Upper-casing keeps the form of the input: a composed accent stays one code point, while "e" with
// a combining mark becomes "E" with the same mark. Digits and emoji have no upper case and come
// back unchanged, and an empty domain gives an empty badge.
TEST(VaultListing, TheBadgeIsTheFirstCharacterWholeAndUpperCased) {
    const std::pair<const char*, const char*> cases[] = {
        {"example.com", "E"},
        {"Example.com", "E"},
        {"", ""},
        {"\u00e9cole.fr", "\u00c9"},
        {"e\u0301cole.fr", "E\u0301"},
        {"\U0001F3E6 my bank", "\U0001F3E6"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467 family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"1password.test", "1"},
    };
    for (const auto& [domain, letter] : cases)
        EXPECT_EQ(VaultListing::badge(domain), letter) << domain;
}
} // namespace
