/*
 * Checks three plain functions that decide what the canvas loads or shows, with no window, server
 * or web engine running. Input is built by hand and the whole result compared: first which pop-up
 * addresses may be loaded, then the lock and text of the address chip, then which extensions count
 * as pinned. The first two tests walk tables whose rows do not depend on each other; the last
 * passes one list and also checks its order.
 */
#include "Models/Browsing/PopupAllowRule.h"
#include "Models/Extensions/PinnedExtensions.h"
#include "Views/Canvas/AddressChipState.h"

#include <gtest/gtest.h>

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
        ASSERT_TRUE(url) << address;
        auto allowed = popupAddressToAllow(PopupRequest{Uuid::random(), *url, url->host()});
        EXPECT_EQ(allowed.has_value(), loads) << address;
        if (allowed) {
            EXPECT_EQ(allowed->string(), address);
        }
    }
}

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
        // An address that failed to parse would look like the row with none and could pass for the
        // wrong reason, so each given one must parse first.
        if (c.address) {
            ASSERT_TRUE(url) << *c.address;
        }
        EXPECT_EQ(addressChipState(url, c.hasSecurePage), (AddressChipState{c.secure, c.text}))
            << c.address.value_or("none") << " " << c.hasSecurePage;
    }
}

TEST(PinnedExtensionsTest, PinnedOnDemandOnesInListOrderWhateverTheirSwitch) {
    auto make = [](std::string id, MivoExtension::RunAt runAt, std::optional<bool> pinned, bool enabled) {
        MivoExtension extension;
        extension.id = std::move(id);
        extension.runAt = runAt;
        extension.isPinned = pinned;
        extension.isEnabled = enabled;
        return extension;
    };
    using R = MivoExtension::RunAt;
    std::vector<MivoExtension> list = {
        make("c", R::onDemand, true, false),
        make("start", R::documentStart, true, true),
        make("end", R::documentEnd, true, true),
        make("unpinned", R::onDemand, false, true),
        make("unset", R::onDemand, std::nullopt, true),
        make("a", R::onDemand, true, true),
    };
    // "c" stays although switched off, and comes before "a" because the list's order is kept, not
    // sorted. "start" and "end" drop out by when they run, "unpinned" and "unset" because only a
    // pin set to true counts.
    std::vector<std::string> ids;
    for (const auto& extension : pinnedExtensions(list))
        ids.push_back(extension.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a"}));
}
} // namespace
