// The report's chart: bars as tall as the coins on their scale, the gun's strength as a line, and
// round scales for both.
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
    weak.coinsEarned = 50, weak.hands = 2, weak.pinPowers = "1 1 1 1";         // strength 8
    strong.coinsEarned = 100, strong.hands = 5, strong.pinPowers = "3 2 2 3";  // strength 50
    EXPECT_EQ(GunStrength(strong), 50);
    const ChartImage chart = DrawReportChart({weak, strong}, 600, 400);
    ASSERT_EQ(chart.rgba.size(), 600u * 400u * 4u);
    const PlotArea plot = PlotAreaOf(600, 400);
    const int height = plot.bottom - plot.top, slot = (plot.right - plot.left) / 2;
    const int centre1 = plot.left + slot / 2, centre2 = plot.left + slot * 3 / 2;
    // The coins' scale tops at 100: the second bar reaches the top and the first half way.
    const int bar1 = centre1 - 12, bar2 = centre2 - 12;  // beside the line's dots
    EXPECT_TRUE(IsColour(chart, bar2, plot.top + 3, 232, 178, 46));
    EXPECT_FALSE(IsColour(chart, bar1, plot.top + height / 2 - 3, 232, 178, 46))
        << "the first bar is half as tall";
    EXPECT_TRUE(IsColour(chart, bar1, plot.top + height / 2 + 3, 232, 178, 46));
    // The gun's scale tops at 50: its dots at 50/50 and 8/50 of the height.
    EXPECT_TRUE(IsColour(chart, centre2, plot.top, 47, 111, 235));
    EXPECT_TRUE(IsColour(chart, centre1, plot.bottom - height * 8 / 50, 47, 111, 235));
}

TEST(ReportChartTest, ScalesAreRoundAndReachTheHighestValue) {
    const struct {
        double value, top, step;
    } cases[] = {
        {0, 4, 1},       // nothing earned yet: a scale all the same
        {2, 2, 1},       // whole steps only
        {100, 100, 20},  // a value on a round top
        {4400, 5000, 1000}, {11000, 12500, 2500}, {15390, 20000, 5000}, {20001, 25000, 5000},
    };
    for (const auto& c : cases) {
        const Scale scale = RoundScale(c.value);
        EXPECT_DOUBLE_EQ(scale.top, c.top) << c.value;
        EXPECT_DOUBLE_EQ(scale.step, c.step) << c.value;
    }
}

}  // namespace
}  // namespace tools::autoplay
