/*
 * Checks that popupAddressToAllow returns http and https addresses, in any letter case, and gives
 * no value for other schemes.
 */
#include "Models/Browsing/PopupAllowRule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
TEST(PopupAllowRuleTest, OnlyWebAddressesAreLoaded) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://127.0.0.1:8080/popup", true},
        {"https://example.com/a?b=c", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"javascript:alert(document.cookie)", false},
        {"JavaScript:void(0)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"blob:https://example.com/0b6a6e6c-0a3c-4f59-9d43-0d7c7c8e6b1a", false},
        {"about:blank", false},
        {"ftp://example.com/file", false},
    };
    for (const auto& [address, loads] : cases) {
        auto url = Url::parse(address);
        // Every address must parse first, so a refused row shows the rule's decision and not a
        // parsing failure.
        ASSERT_TRUE(url) << address;
        auto allowed = popupAddressToAllow(PopupRequest{Uuid::random(), *url, url->host()});
        EXPECT_EQ(allowed.has_value(), loads) << address;
        if (allowed) {
            EXPECT_EQ(allowed->string(), address);
        }
    }
}
} // namespace
