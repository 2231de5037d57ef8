#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct HexCase {
    std::string text;
    int red, green, blue; // -1: the system purple
};

void PrintTo(const HexCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class HexToColor : public testing::TestWithParam<HexCase> {};

TEST_P(HexToColor, ReadsTheText) {
    const HexCase& c = GetParam();
    Gdk::RGBA colour = hexToColor(c.text);
    Gdk::RGBA expected = c.red < 0 ? Palette::systemPurple.rgba()
                                   : Gdk::RGBA(c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1);
    EXPECT_NEAR(colour.get_red(), expected.get_red(), 1e-6);
    EXPECT_NEAR(colour.get_green(), expected.get_green(), 1e-6);
    EXPECT_NEAR(colour.get_blue(), expected.get_blue(), 1e-6);
    EXPECT_EQ(colour.get_alpha(), 1);
}

constexpr int purple = -1;

INSTANTIATE_TEST_SUITE_P(
    Cases, HexToColor,
    testing::Values(
        // The forms a stored accent takes.
        HexCase{"#7B5CFA", 123, 92, 250}, HexCase{"7B5CFA", 123, 92, 250}, HexCase{"#7b5cfa", 123, 92, 250},
        HexCase{"  #7B5CFA \n", 123, 92, 250}, HexCase{"\u00a0#7B5CFA\u3000", 123, 92, 250},
        HexCase{"#abc", 0xaa, 0xbb, 0xcc}, HexCase{"#aabbcc", 0xaa, 0xbb, 0xcc},
        // Wrong lengths: the system purple.
        HexCase{"", purple, 0, 0}, HexCase{"#", purple, 0, 0}, HexCase{" \t\n", purple, 0, 0},
        HexCase{"#12345", purple, 0, 0}, HexCase{"#1234567", purple, 0, 0},
        HexCase{"#7B5CFAFF", purple, 0, 0}, HexCase{"##7B5CFA", purple, 0, 0}, HexCase{"##abc", purple, 0, 0},
        HexCase{"#ab", purple, 0, 0},
        // Six characters read like a scanner: the leading digits only, an optional 0x, blanks.
        HexCase{"zzzzzz", 0, 0, 0}, HexCase{"#12wxyz", 0, 0, 0x12}, HexCase{"0x00ff", 0, 0, 0xff},
        HexCase{"0X00FF", 0, 0, 0xff}, HexCase{"# 12345", 0x01, 0x23, 0x45}, HexCase{"#-12345", 0, 0, 0},
        // Length counts what the user sees, not bytes: three accented letters double to six.
        HexCase{"#e\u0301e\u0301e\u0301", 0, 0, 0x0e}, HexCase{"\u00e9\u00e9\u00e9", 0, 0, 0},
        HexCase{"#\U0001F600\U0001F600\U0001F600", 0, 0, 0},
        // Bytes that are not UTF-8 are each one unreadable character, never a crash.
        HexCase{"\xff\xfe\xfd", 0, 0, 0}, HexCase{"#ab\xff", 0, 0xaa, 0xbb}));

// A page's theme colour may be translucent: at an opacity it stays fainter than an opaque one,
// as a view at that opacity would draw it. Named colours and white take the same path.
TEST(AtOpacity, ScalesTheColoursOwnOpacityAndKeepsItsChannels) {
    struct Case {
        Gdk::RGBA colour;
        double opacity;
        Gdk::RGBA expected;
    };
    const std::vector<Case> cases = {
        {Gdk::RGBA(0.2, 0.4, 0.6, 1), 0.3, Gdk::RGBA(0.2, 0.4, 0.6, 0.3)},
        {toRgba(RgbaColor{0.2, 0.4, 0.6, 0.5}), 0.4, Gdk::RGBA(0.2, 0.4, 0.6, 0.2)},
        {Gdk::RGBA(0.2, 0.4, 0.6, 0.5), 0, Gdk::RGBA(0.2, 0.4, 0.6, 0)},
        {Palette::mivoGreen, 0.6, Gdk::RGBA(0.20, 0.83, 0.42, 0.6)},
        {Palette::mivoText2, 0.5, Gdk::RGBA(1, 1, 1, 0.25)},
    };
    for (const auto& c : cases) {
        Gdk::RGBA colour = atOpacity(c.colour, c.opacity);
        EXPECT_NEAR(colour.get_red(), c.expected.get_red(), 1e-6) << c.colour.to_string();
        EXPECT_NEAR(colour.get_green(), c.expected.get_green(), 1e-6) << c.colour.to_string();
        EXPECT_NEAR(colour.get_blue(), c.expected.get_blue(), 1e-6) << c.colour.to_string();
        EXPECT_NEAR(colour.get_alpha(), c.expected.get_alpha(), 1e-6) << c.colour.to_string();
    }
    EXPECT_EQ(white(0.22), Gdk::RGBA(1, 1, 1, 0.22));
}
} // namespace
