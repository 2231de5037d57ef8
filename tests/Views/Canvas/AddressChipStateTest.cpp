#include "Views/Canvas/AddressChipState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
TEST(AddressChipStateTest, LockAndTextFollowTheAddressAndThePageShown) {
    struct Case {
        std::optional<std::string> address;
        bool hasSecurePage;
        bool secure;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"https://example.com/path?q=1", true, true, "example.com"},
        // An https address with no page shown over TLS: refused, or still on its way.
        {"https://example.com/path?q=1", false, false, "example.com"},
        // A load in the clear under way from a page that came over TLS.
        {"http://example.com/", true, false, "example.com"},
        {"http://example.com/", false, false, "example.com"},
        {"http://127.0.0.1:8080/a", false, false, "127.0.0.1"},
        {"about:blank", false, false, "Search or enter URL"},
        {"file:///home/user/page.html", false, false, "Search or enter URL"},
        {std::nullopt, false, false, "Search or enter URL"},
    };
    for (const auto& c : cases) {
        auto url = c.address ? Url::parse(*c.address) : std::nullopt;
        if (c.address) {
            ASSERT_TRUE(url) << *c.address;
        }
        EXPECT_EQ(addressChipState(url, c.hasSecurePage), (AddressChipState{c.secure, c.text}))
            << c.address.value_or("none") << " " << c.hasSecurePage;
    }
}
} // namespace
