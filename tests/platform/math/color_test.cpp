/*
 * Checks colour parsing, formatting, byte conversion and arithmetic. Conversions between float and
 * byte colours are compared exactly where bytes are kept and within one byte step where rounding
 * loses detail.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ParsesHtmlForms) {
    // In the short forms each digit is doubled, so F80 reads as FF, 88, 00, or 255, 136, 0.
    // Without alpha digits the alpha is 255.
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},         {"#ff8000", {255, 128, 0, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},           {"#000000", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ParseHtmlColor(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(Color, RejectsMalformedHtmlAndLeavesOutputAlone) {
    const char* bad[] = {"",         "#",       "FF8000",  "#FF",         "#FF800",
                         "#FF80000", "#GG8000", "#FF 800", "#FF8000FF00", "red"};
    for (const char* text : bad) {
        // A recognisable starting value shows whether a failed parse wrote to its output.
        Color out = Color::Magenta();
        EXPECT_FALSE(ParseHtmlColor(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color::Magenta()) << text;
    }
}

TEST(Color, HtmlStringsRoundTrip) {
    const Color c{1.0f, 0.5f, 0.25f, 0.75f};
    // 0.5 * 255 = 127.5 rounds to 128, or 80 in hex, and 0.25 * 255 = 63.75 rounds to 64, or 40.
    EXPECT_EQ(ToHtmlRGB(c), "#FF8040");
    EXPECT_EQ(ToHtmlRGBA(c), "#FF8040BF");
    Color back;
    ASSERT_TRUE(ParseHtmlColor(ToHtmlRGBA(c), back));
    EXPECT_TRUE(Approximately(back, c, 1.0f / 255.0f));
}

TEST(Color, Color32RoundsAndClamps) {
    // Values outside 0 to 1 are clamped to 255 and 0, and 0.5 rounds up to 128.
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    const Color32 packed{10, 20, 30, 40};
    EXPECT_EQ(Color32(Color(packed)), packed);  // every byte survives the trip through floats
    EXPECT_FLOAT_EQ(Color(packed).g, 20.0f / 255.0f);
}

TEST(Color, ArithmeticAndLerp) {
    // Addition does not clamp and includes alpha, so two opaque colours sum to an alpha of 2.
    EXPECT_EQ(Color::Red() + Color::Green(), Color(1.0f, 1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Color::White() * Color(0.5f, 0.25f, 1.0f, 1.0f), Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The factor is limited to 1, so going past the end gives the end colour.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::Clear().a, 0.0f);
}

}  // namespace
}  // namespace engine
