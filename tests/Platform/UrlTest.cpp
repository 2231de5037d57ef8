#include "Platform/Url.h"

#include <gtest/gtest.h>

TEST(Url, ParsesAbsoluteAddressesAndKeepsTheirText) {
    auto url = Url::parse("HTTPS://Example.com:8443/a/b?q=1#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->string(), "HTTPS://Example.com:8443/a/b?q=1#top");
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/a/b");
    EXPECT_EQ(url->query(), "q=1");
    EXPECT_EQ(url->fragment(), "top");

    auto about = Url::parse("about:blank");
    ASSERT_TRUE(about);
    EXPECT_FALSE(about->hasHost());
}

TEST(Url, RejectsTextThatIsNotAnAbsoluteUrl) {
    for (const char* text : {"", "not a url", "example.com", "/relative/path", "http://exa mple.com/",
                             "http://[::1/", "https://host/\n"})
        EXPECT_FALSE(Url::parse(text)) << text;
}

TEST(Url, ChangesSchemeAndDropsUserInfo) {
    auto url = Url::parse("http://user:secret@example.com/path?x=1");
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->hasUserInfo());
    EXPECT_EQ(url->withScheme("https").string(), "https://user:secret@example.com/path?x=1");
    EXPECT_EQ(url->withoutUserInfo().string(), "http://example.com/path?x=1");
    EXPECT_FALSE(url->withoutUserInfo().hasUserInfo());
}
