#pragma once
// The balance report as a picture (--report-chart FILE.png), so a designer sees the curve at a
// glance: coins earned per level as gold bars on the left scale, and the gun's strength at each
// finish (hands x the pins' total power: the damage of one turn of every hand) as a blue line on
// the right scale, each scale round and labelled. Under each bar its place in the run and the
// list's level it played: after the list the levels come back in random order, so a short early
// level may follow a long one and its dip is no fault of the curve. Text is stb's quad font;
// drawn in memory, the presenter's PNG writer saves it.
#include <vector>

#include "tools/autoplay/level_report.h"

namespace tools::autoplay {

struct ChartImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first
};

// Where the plot lies in an image of the given size: bars and the line stand between these edges.
struct PlotArea {
    int left, top, right, bottom;
};
PlotArea PlotAreaOf(int width, int height);

// A scale from 0: its top and the step between grid lines, both round (the step 1, 2, 2.5 or 5
// times a power of ten), with at most five steps and at least `value` at the top.
struct Scale {
    double top = 1, step = 1;
};
Scale RoundScale(double value);

int GunStrength(const LevelRow& row);
ChartImage DrawReportChart(const std::vector<LevelRow>& rows, int width = 960, int height = 600);

}  // namespace tools::autoplay
