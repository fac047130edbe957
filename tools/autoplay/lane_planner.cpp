#include "tools/autoplay/lane_planner.h"

#include <algorithm>
#include <cmath>

namespace tools::autoplay {
namespace {

// Large enough to outweigh any detour: with the default settings a hit at the last sample, 3 s
// away, still costs 100 x e^-2.5, about 8.2, while moving from -4.4 to 4.4 costs 4.4.
constexpr float kHitCost = 100;
constexpr float kBeltCostPerUnitSecond = 2;
constexpr float kMoveCostPerUnit = 0.5f;
constexpr float kOffCentreCostPerUnit = 0.1f;

// The runner is taken as a square of half size radius. Clearance widens the test in x only; with
// the defaults a barrier 3 wide is hit when the centres are less than 1.5 + 0.4 + 0.3 = 2.2 apart.
bool Overlaps(float x, float z, float radius, float clearance, const Footprint& f) {
    return std::fabs(z - f.z) < f.halfDepth + radius && std::fabs(x - f.x) < f.halfWidth + radius + clearance;
}

// Whether the runner, gliding from x0 to x1 while at z, touches the footprint.
bool SweepOverlaps(float x0, float x1, float z, float radius, float clearance, const Footprint& f) {
    if (std::fabs(z - f.z) >= f.halfDepth + radius) return false;
    const float reach = f.halfWidth + radius + clearance;
    return std::min(x0, x1) < f.x + reach && std::max(x0, x1) > f.x - reach;
}

// Samples past the end reuse the last footprint. The forecast must not be empty here.
const Footprint& At(const Hazard& hazard, int sample) {
    const int last = static_cast<int>(hazard.forecast.size()) - 1;
    return hazard.forecast[sample < last ? sample : last];
}

}  // namespace

LanePlanner::Course LanePlanner::CourseOf(const RunnerState& runner, const std::vector<Hazard>& hazards,
                                          const std::vector<Belt>& belts,
                                          const std::vector<Reward>& rewards) const {
    // The controller closes a fixed share of the gap every frame: an exponential glide.
    const float share = runner.followRate * runner.frameTime;
    const float perSecond = share >= 1 ? 0 : std::log(1 - share) / runner.frameTime;
    Course course;
    for (int i = 0; i <= settings_.samples; ++i) {
        const float t = i * settings_.sampleStep;
        course.z.push_back(runner.z + runner.forwardSpeed * t);
        course.remaining.push_back(share >= 1 ? 0 : std::exp(perSecond * t));
        course.weight.push_back(std::exp(-t / settings_.urgency));
    }
    // The runner only moves forward, so the samples level with a z range are one run of them.
    auto window = [&](float zMin, float zMax) {
        Window w;
        while (w.first <= settings_.samples && course.z[w.first] <= zMin) ++w.first;
        w.last = w.first - 1;
        while (w.last < settings_.samples && course.z[w.last + 1] < zMax) ++w.last;
        return w;
    };
    for (const Hazard& hazard : hazards) {
        float zMin = 1e30f, zMax = -1e30f;
        for (const Footprint& f : hazard.forecast)
            zMin = std::min(zMin, f.z - f.halfDepth), zMax = std::max(zMax, f.z + f.halfDepth);
        course.hazards.push_back(window(zMin - runner.radius, zMax + runner.radius));
    }
    for (const Belt& belt : belts)
        course.belts.push_back(window(belt.area.z - belt.area.halfDepth, belt.area.z + belt.area.halfDepth));
    for (const Reward& reward : rewards) {
        const Window w = window(reward.area.z, reward.area.z);
        course.rewards.push_back(w.first <= settings_.samples ? w.first : -1);
    }
    return course;
}

float LanePlanner::Cost(float x, const RunnerState& runner, const std::vector<Hazard>& hazards,
                        const std::vector<Belt>& belts, const std::vector<Reward>& rewards) const {
    return Cost(x, runner, CourseOf(runner, hazards, belts, rewards), hazards, belts, rewards);
}

float LanePlanner::Cost(float x, const RunnerState& runner, const Course& course,
                        const std::vector<Hazard>& hazards, const std::vector<Belt>& belts,
                        const std::vector<Reward>& rewards) const {
    float cost = kMoveCostPerUnit * std::fabs(x - runner.steeringX) + kOffCentreCostPerUnit * std::fabs(x);
    auto xAt = [&](int i) { return x + (runner.x - x) * course.remaining[i]; };
    for (size_t h = 0; h < hazards.size(); ++h) {
        for (int i = course.hazards[h].first; i <= course.hazards[h].last; ++i) {
            // The glide goes on between samples: while level with the hazard at sample i, the
            // runner must clear it all the way to where it will be at the next one (a hazard's last
            // stretch can be shorter than a sample's step, and a turn taken there cuts across it).
            const float next = xAt(std::min(i + 1, settings_.samples));
            if (SweepOverlaps(xAt(i), next, course.z[i], runner.radius, settings_.clearance,
                              At(hazards[h], i))) {
                cost += kHitCost * course.weight[i];  // one run-in per hazard: it knocks the runner back
                break;
            }
        }
    }
    for (size_t b = 0; b < belts.size(); ++b)
        for (int i = course.belts[b].first; i <= course.belts[b].last; ++i)
            if (Overlaps(xAt(i), course.z[i], 0, 0, belts[b].area))
                cost -= belts[b].speed * kBeltCostPerUnitSecond * settings_.sampleStep * course.weight[i];
    for (size_t r = 0; r < rewards.size(); ++r) {
        const int i = course.rewards[r];
        if (i >= 0 && std::fabs(xAt(i) - rewards[r].area.x) < rewards[r].area.halfWidth)
            cost -= rewards[r].value * course.weight[i];
    }
    return cost;
}

float LanePlanner::ChooseX(const RunnerState& runner, const std::vector<Hazard>& hazards,
                           const std::vector<Belt>& belts, const std::vector<Reward>& rewards) const {
    const float lo = runner.minX + settings_.limitInset, hi = runner.maxX - settings_.limitInset;
    float best = runner.steeringX < lo ? lo : (runner.steeringX > hi ? hi : runner.steeringX);
    const Course course = CourseOf(runner, hazards, belts, rewards);
    float bestCost = Cost(best, runner, course, hazards, belts, rewards);
    const int lanes = static_cast<int>(std::floor((hi - lo) / settings_.laneStep));
    for (int i = 0; i <= lanes; ++i) {
        const float x = lo + i * settings_.laneStep;
        const float cost = Cost(x, runner, course, hazards, belts, rewards);
        if (cost < bestCost) bestCost = cost, best = x;
    }
    return best;
}

}  // namespace tools::autoplay
