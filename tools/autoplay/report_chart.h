#pragma once
// The balance report as a picture (--report-chart FILE.png), so a designer sees the curve at a
// glance: coins earned per level as gold bars on the left scale, and the gun's strength at each
// finish (hands x the pins' total power: the damage of one turn of every hand) as a blue line on
// the right scale. Quarter grid lines; level numbers under the bars and each scale's top value in a
// small pixel font. Drawn in memory; the presenter's PNG writer saves it.
#include <vector>

#include "tools/autoplay/level_report.h"

namespace tools::autoplay {

struct ChartImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first
};

int GunStrength(const LevelRow& row);
ChartImage DrawReportChart(const std::vector<LevelRow>& rows, int width = 960, int height = 540);

}  // namespace tools::autoplay
