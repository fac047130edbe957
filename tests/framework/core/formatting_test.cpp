/*
 * Fixes the exact output of the number, timer, sign, colour and level name formatters through
 * tables of inputs and expected strings. The chosen inputs sit mostly on rounding and range
 * borders, where a small change in the arithmetic shows up first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/text_utils.h"
#include "framework/core/type_name.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

TEST(FormatNumber, AbbreviatesByPowersOfAThousand) {
    // The suffix is picked before rounding to one decimal: 999999 is 999.999 thousands, which
    // rounds to 1000 and stays "1000K" instead of becoming "1M". After T come two-letter suffixes
    // from aa, so 26 steps past 1e15 reach ba.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0"},        {1, "1"},
        {999, "999"},      {1000, "1K"},
        {1500, "1.5K"},    {1999, "2K"},
        {999999, "1000K"}, {1000000, "1M"},
        {1234567, "1.2M"}, {2.5e9, "2.5B"},
        {7e12, "7T"},      {1e15, "1aa"},
        {1e18, "1ab"},     {1e15 * std::pow(1000.0, 26), "1ba"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Utils::FormatNumber(value), text) << value;
}

TEST(FormatClampIntegerIfTooClose, SnapsOnlyWithinTheDistance) {
    struct Case {
        float value, minDistance;
        const char* text;
    };
    // The distance is inclusive and halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives
    // 4. 1234.5 is 0.5 from an integer, beyond 0.1, and keeps two decimals. A tiny negative snaps
    // to "0" with no minus sign.
    const Case cases[] = {
        {2.04f, 0.05f, "2"}, {2.04f, 0.01f, "2.04"},      {2.5f, 0.5f, "2"},     {3.5f, 0.5f, "4"},
        {-2.5f, 0.5f, "-2"}, {1234.5f, 0.1f, "1,234.50"}, {-0.001f, 0.01f, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatClampIntegerIfTooClose(c.value, c.minDistance), c.text) << c.value;
}

TEST(TextFormatting, TimersSignsColoursAndLevelNames) {
    EXPECT_EQ(Extensions::FormatTimer(75.5f), "01:15");
    // Minutes do not roll over into hours. Negative times show as zero, and fractions of a second
    // are cut off, not rounded.
    EXPECT_EQ(Extensions::FormatTimer(3600), "60:00");
    EXPECT_EQ(Extensions::FormatTimer(-3), "00:00");
    EXPECT_EQ(Extensions::FormatTimer(59.99f), "00:59");
    EXPECT_EQ(Extensions::ToNumberWithSign(3), "+3");
    EXPECT_EQ(Extensions::ToNumberWithSign(0), "0");
    EXPECT_EQ(Extensions::ToNumberWithSign(-2), "-2");
    EXPECT_EQ(Extensions::ToNumberWithSign(2.5f), "+2.5");
    EXPECT_EQ(Extensions::ToNumberWithSign(0.1), "+0.1");
    // Alpha is left out, so neither the 7 here nor the 0 below appears in the text.
    EXPECT_EQ(Utils::ColorToHex(engine::Color32(255, 128, 0, 7)), "ff8000");
    EXPECT_EQ(Utils::ColorToHex(engine::Color(0, 1, 0, 0)), "00ff00");
    EXPECT_EQ(Utils::GetLevelName(3), "Level_3");
    EXPECT_EQ(Utils::Identity(7), 7);
}

}  // namespace core_tests
