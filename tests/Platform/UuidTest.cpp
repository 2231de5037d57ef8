#include "Platform/Uuid.h"

#include <gtest/gtest.h>

TEST(Uuid, ReadsEitherCaseAndWritesUpperCase) {
    auto lower = Uuid::parse("7b5cfa00-1234-4abc-8def-0123456789ab");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->string(), "7B5CFA00-1234-4ABC-8DEF-0123456789AB");
    EXPECT_EQ(Uuid::parse(lower->string()), lower);
}

TEST(Uuid, RejectsEveryOtherForm) {
    for (const char* text : {"", "7B5CFA00123441BC8DEF0123456789AB", "{7B5CFA00-1234-4ABC-8DEF-0123456789AB}",
                             "7B5CFA00-1234-4ABC-8DEF-0123456789A", "7B5CFA00-1234-4ABC-8DEF-0123456789ABC",
                             "7B5CFA0G-1234-4ABC-8DEF-0123456789AB", "7B5CFA00_1234-4ABC-8DEF-0123456789AB",
                             " 7B5CFA00-1234-4ABC-8DEF-0123456789A"})
        EXPECT_FALSE(Uuid::parse(text)) << text;
}

TEST(Uuid, RandomIdsDiffer) {
    EXPECT_NE(Uuid::random(), Uuid::random());
    EXPECT_EQ(Uuid::random().string().size(), 36u);
}
