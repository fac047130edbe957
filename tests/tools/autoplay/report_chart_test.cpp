// The report's chart: bars as tall as the coins on their scale, the gun's strength as a line.
#include <gtest/gtest.h>

#include "tools/autoplay/report_chart.h"

namespace tools::autoplay {
namespace {

bool IsColour(const ChartImage& image, int x, int y, int r, int g, int b) {
    const unsigned char* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return p[0] == r && p[1] == g && p[2] == b && p[3] == 255;
}

TEST(ReportChartTest, BarsFollowTheCoinsAndTheLineTheGunStrength) {
    LevelRow weak, strong;
    weak.coinsEarned = 50, weak.hands = 2, weak.pinPowers = "1 1 1 1";      // strength 8
    strong.coinsEarned = 100, strong.hands = 4, strong.pinPowers = "3 2 2 3";  // strength 40
    EXPECT_EQ(GunStrength(strong), 40);
    const ChartImage chart = DrawReportChart({weak, strong}, 400, 300);
    ASSERT_EQ(chart.rgba.size(), 400u * 300u * 4u);
    // Plot area x 70..330, y 40..250; two slots of 130, centres at 135 and 265; the coins' scale
    // tops at 100, so the second bar reaches the top and the first half way.
    const int bar1 = 135 - 20, bar2 = 265 - 20;  // beside the line's dots
    EXPECT_TRUE(IsColour(chart, bar2, 45, 232, 178, 46));
    EXPECT_FALSE(IsColour(chart, bar1, 120, 232, 178, 46)) << "the first bar is half as tall";
    EXPECT_TRUE(IsColour(chart, bar1, 160, 232, 178, 46));
    // The gun's scale tops at 50: its dots at 40/50 and 8/50 of the height.
    EXPECT_TRUE(IsColour(chart, 265, 250 - 168, 47, 111, 235));
    EXPECT_TRUE(IsColour(chart, 135, 250 - 34, 47, 111, 235));
}

}  // namespace
}  // namespace tools::autoplay
