/*
 * Covers the two steps from a hosts file to blocking rules: parseHostsList turns text into a list
 * of domains, and ruleText turns domains into the JSON that the engine compiles. The parser skips
 * lines it cannot use without giving up the rest, and the rule text must escape whatever the
 * parser lets through.
 */
#include "Models/ContentBlocker/DomainRules.h"
#include "Platform/Json.h"

#include <gtest/gtest.h>

using DomainRules::parseHostsList;
using Domains = std::vector<std::string>;

struct HostsCase {
    const char* name;
    std::string text;
    Domains domains;
};

TEST(DomainRules, ParsesHostsLines) {
    const HostsCase cases[] = {
        {"comment after the host", "0.0.0.0 ads.example.com # tracker", {"ads.example.com"}},
        {"blanks around the line and a second space", "  \t0.0.0.0  ads.example.com \t", {"ads.example.com"}},
        {"CRLF line ends", "0.0.0.0 a.test\r\n0.0.0.0 b.test\r\n", {"a.test", "b.test"}},
        {"other line separators",
         "0.0.0.0 a.test\xE2\x80\xA8"
         "0.0.0.0 b.test\xC2\x85"
         "0.0.0.0 c.test",
         {"a.test", "b.test", "c.test"}},
        {"Unicode spaces are trimmed",
         "\xE3\x80\x80"
         "0.0.0.0 a.test\xC2\xA0",
         {"a.test"}},
        {"tab after the address", "0.0.0.0\tads.example.com", {}},
        {"loop-back address", "127.0.0.1 ads.example.com", {}},
        {"comment line", "# 0.0.0.0 ads.example.com", {}},
        {"address alone", "0.0.0.0", {}},
        {"null address as domain", "0.0.0.0 0.0.0.0\n0.0.0.0  0.0.0.0\n0.0.0.0 0.0.0.0.example", {}},
        {"prefix then comment", "0.0.0.0 #nothing", {}},
        {"two words", "0.0.0.0 a.test b.test", {"a.test b.test"}},
        {"case and duplicates kept", "0.0.0.0 Ads.Test\n0.0.0.0 Ads.Test", {"Ads.Test", "Ads.Test"}},
        {"IDN name goes to ASCII",
         "0.0.0.0 b\xC3\xBC"
         "cher.example",
         {"xn--bcher-kva.example"}},
        {"control character skipped, neighbours kept",
         "0.0.0.0 a.test\n0.0.0.0 bad\x01.test\n0.0.0.0 c.test",
         {"a.test", "c.test"}},
        {"no usable line", "hello\n\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHostsList(c.text), c.domains) << c.name;
}

TEST(DomainRules, KeepsTheFirst49900Domains) {
    std::string text;
    // The bound is inclusive, so this writes 49,901 lines, host0 to host49900. The last one is
    // over the limit and is dropped, which leaves host49899 at the end.
    for (int i = 0; i <= 49'900; ++i)
        text += "0.0.0.0 host" + std::to_string(i) + ".test\n";
    auto domains = parseHostsList(text);
    ASSERT_EQ(domains.size(), 49'900u);
    EXPECT_EQ(domains.back(), "host49899.test");
}

TEST(DomainRules, RuleTextAnchorsEachDomainToTheHost) {
    std::string text = DomainRules::ruleText({"a.b.test", ".*", "x\"(y)|[z]{2}$^+?\\"});
    // Compared as raw text to pin the key order and the escaping. Four backslashes here are two in
    // the JSON and one in the regular expression, so the dots of a.b.test match literally.
    EXPECT_TRUE(
        text.starts_with("[{\"trigger\":{\"url-filter\":\"^[^:]+://([^/:]+\\\\.)?a\\\\.b\\\\.test[:/]\"},"
                         "\"action\":{\"type\":\"block\"}},"));
    auto rules = Json::parse(text);
    ASSERT_TRUE(rules);
    ASSERT_EQ(rules->size(), 3u);
    const std::string head = "^[^:]+://([^/:]+\\.)?";
    EXPECT_EQ((*rules)[0]["trigger"]["url-filter"], head + "a\\.b\\.test[:/]");
    EXPECT_EQ((*rules)[1]["trigger"]["url-filter"], head + "\\.\\*[:/]");
    // The quote has no meaning in a regular expression, so it gets no backslash there; JSON alone
    // escapes it.
    EXPECT_EQ((*rules)[2]["trigger"]["url-filter"], head + "x\"\\(y\\)\\|\\[z\\]\\{2\\}\\$\\^\\+\\?\\\\[:/]");
    EXPECT_EQ((*rules)[0]["action"]["type"], "block");
    EXPECT_EQ(DomainRules::ruleText({}), "[]");
}
