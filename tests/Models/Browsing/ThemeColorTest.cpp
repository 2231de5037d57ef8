/*
 * Runs one table of theme colour strings through parseColor and compares the result row by row,
 * first whether a colour came back and then its channels. A refused text is an empty optional, for
 * a colour that is too light or too dark just as for one that does not parse.
 */
#include "Models/Browsing/ThemeColor.h"

#include <gtest/gtest.h>

TEST(ThemeColor, ReadsHexAndRgbAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<RgbaColor> expected;
    };
    const Case cases[] = {
        {"#FFF", std::nullopt},                        // too light
        {"#000", std::nullopt},                        // too dark
        {"#333", RgbaColor{0.2, 0.2, 0.2, 1}},         // three digits doubled
        {"#3366cc", RgbaColor{0.2, 0.4, 0.8, 1}},      //
        {"  RGB(255, 0, 0)\n", RgbaColor{1, 0, 0, 1}}, // case and white space
        {"rgba(0, 0, 0, 0)", std::nullopt},            //
        {"rgb(10,10,10)", std::nullopt},               // too dark
        {"rgb(51,102,204)", RgbaColor{0.2, 0.4, 0.8, 1}},
        {"rgb(300, 0, 0)", RgbaColor{300 / 255.0, 0, 0, 1}}, // not clamped
        {"rgb(1, 2)", std::nullopt},
        {"blue", std::nullopt},
        {"hsl(120, 50%, 50%)", std::nullopt},
        {"#12345", std::nullopt},
        {"#33zz99", RgbaColor{0, 0, 0x33 / 255.0, 1}}, // scanned as far as it reads: 0x33
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        auto colour = parseColor(c.text);
        // This has to stop the test on a mismatch, because the lines below dereference both
        // optionals.
        ASSERT_EQ(colour.has_value(), c.expected.has_value()) << c.text;
        if (!colour)
            continue;
        // Channels are the byte divided by 255, so 0x33 is 51 / 255 = 0.2, and the tolerance
        // covers rounding.
        EXPECT_NEAR(colour->red, c.expected->red, 1e-9) << c.text;
        EXPECT_NEAR(colour->green, c.expected->green, 1e-9) << c.text;
        EXPECT_NEAR(colour->blue, c.expected->blue, 1e-9) << c.text;
        EXPECT_EQ(colour->alpha, 1.0);
    }
}
