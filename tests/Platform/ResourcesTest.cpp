#include "Platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, FilesUnderResourcesAreCompiledIn) {
    auto text = resourceText("README.txt");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("placeholder"), std::string::npos);
    EXPECT_FALSE(resourceText("no/such/file"));
}
