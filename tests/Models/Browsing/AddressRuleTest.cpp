#include "Models/Browsing/AddressRule.h"
#include "Models/Browsing/StartPage.h"

#include <gtest/gtest.h>

using AddressRule::addressFor;

namespace {
const std::string kGoogle = "https://" + startPageUrl().host() + "/search?q=";

struct Case {
    std::string typed;
    std::optional<std::string> address;
};

// A missing address ends this helper at the ASSERT, before the dereference, so the later cases of
// that table are not run.
void expectAll(const std::vector<Case>& cases, SearchEngine engine = SearchEngine::google) {
    for (const auto& c : cases) {
        auto url = addressFor(c.typed, engine);
        if (c.address) {
            ASSERT_TRUE(url) << "typed: " << c.typed;
            EXPECT_EQ(url->string(), *c.address) << "typed: " << c.typed;
        } else {
            // The message is built only when the check fails, which means there is a url to read.
            EXPECT_FALSE(url) << "typed: " << c.typed << " gave " << url->string();
        }
    }
}
} // namespace

TEST(AddressRule, AddressesAndBareHosts) {
    expectAll({
        {"a.b", "https://a.b"},
        {"  a.b \n", "https://a.b"},
        {"\u00A0\u2003a.b\u3000", "https://a.b"},
        {"http://127.0.0.1:8080/x?y=1#z", "http://127.0.0.1:8080/x?y=1#z"},
        {"\thttps://example.com/path \r\n", "https://example.com/path"},
        // Only the two exact prefixes count as a scheme.
        {"HTTPS://Example.com", "https://HTTPS://Example.com"},
        {"example.com/a?b=c&d", "https://example.com/a?b=c&d"},
        {"münchen.de", "https://münchen.de"},
    });
}

// Encoding works on UTF-8 bytes, so é becomes %C3%A9. A typed & must become %26, or "x&tbm=isch"
// would add a second parameter to the query.
TEST(AddressRule, SearchesEncodeTheTextAsAQueryValue) {
    expectAll({
        {"hello", kGoogle + "hello"},
        {"host:8080", kGoogle + "host%3A8080"},
        {"a.b is down", kGoogle + "a.b%20is%20down"},
        {"AT&T", kGoogle + "AT%26T"},
        {"c++", kGoogle + "c%2B%2B"},
        {"x&tbm=isch", kGoogle + "x%26tbm%3Disch"},
        {"#1 100%", kGoogle + "%231%20100%25"},
        {"what? /a;b,c@d!$'()*", kGoogle + "what%3F%20%2Fa%3Bb%2Cc%40d%21%24%27%28%29%2A"},
        {"unreserved -._~", kGoogle + "unreserved%20-._~"},
        {"café ☕", kGoogle + "caf%C3%A9%20%E2%98%95"},
        // Inner white space other than the space itself is encoded with the rest.
        {"hello\tworld", kGoogle + "hello%09world"},
    });
}

TEST(AddressRule, EachEngineHasItsSearchAddress) {
    const std::vector<std::pair<SearchEngine, std::string>> engines{
        {SearchEngine::google, kGoogle},
        {SearchEngine::duckduckgo, "https://duckduckgo.com/?q="},
        {SearchEngine::bing, "https://www.bing.com/search?q="},
        {SearchEngine::startpage, "https://www.startpage.com/do/search?q="},
    };
    for (const auto& [engine, prefix] : engines) {
        EXPECT_EQ(AddressRule::searchPrefix(engine), prefix);
        expectAll({{"c++ & more", prefix + "c%2B%2B%20%26%20more"}, {"a.b", "https://a.b"}}, engine);
    }
}

// "a.b\tc" has a dot and no space, so it is tried as an address and refused, where "hello\tworld"
// is searched. The two texts with a zero byte give their length, as a plain C string would end at
// the zero and leave "a.b", which does load.
TEST(AddressRule, BlankTextsControlCharactersAndUnparsableAddressesLoadNothing) {
    expectAll({
        {"", std::nullopt},
        {" \t\r\n\u2028", std::nullopt},
        {"a.b\tc", std::nullopt},
        {"http://a.b/\nx", std::nullopt},
        {"https://a.b/x\u0085y", std::nullopt},
        {"https://a.b/\u2028x", std::nullopt},
        {"a.b\u2029c", std::nullopt},
        {std::string("a.b\0c", 5), std::nullopt},
        {std::string("hello\0world", 11), std::nullopt},
        {"https://[::1", std::nullopt},
        {"https://a.b:99999/", std::nullopt},
        {"http://a b.c", std::nullopt},
        {"https://a.b/%zz", std::nullopt},
        {"\xff\xfe.com", std::nullopt},
    });
}
