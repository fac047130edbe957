// The autoplayer's choice of lane: gaps, barriers in pairs, a shuttle that crosses, belts, and the
// gates and clocks worth passing.
#include "tools/autoplay/lane_planner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tools::autoplay {
namespace {

// A barrier 3 wide and 0.6 deep, as the obstacle prefab has it.
Hazard Barrier(float x, float z) {
    return {{{x, z, 1.5f, 0.3f}}};
}

RunnerState RunnerAt(float x, float z = 0) {
    RunnerState r;
    r.x = r.steeringX = x;
    r.z = z;
    return r;
}

float Clearance(float x, const Hazard& h, float radius) {
    return std::fabs(x - h.forecast.front().x) - h.forecast.front().halfWidth - radius;
}

TEST(LanePlanner, SteersClearOfBarriersAndTakesTheNearestFreeLane) {
    const LanePlanner planner;
    struct Case {
        const char* name;
        float from;
        std::vector<Hazard> hazards;
        float lo, hi;  // where the choice must fall
    } cases[] = {
        {"nothing ahead keeps the line", 2.0f, {}, 1.99f, 2.01f},
        {"a barrier in the middle, from the middle", 0.0f, {Barrier(0, 10)}, -4.4f, 4.4f},
        {"a barrier on the left from the left goes right of it",
         -3.0f,
         {Barrier(-3, 10)},
         -1.5f + 0.4f,
         4.4f},
        {"two barriers leave the gap between them",
         3.0f,
         {Barrier(-3.5f, 10), Barrier(3.5f, 10)},
         -1.6f,
         1.6f},
        {"a barrier behind the runner is ignored", -3.0f, {Barrier(-3, -5)}, -3.01f, -2.99f},
    };
    for (const Case& c : cases) {
        const RunnerState runner = RunnerAt(c.from);
        const float x = planner.ChooseX(runner, c.hazards, {});
        EXPECT_GE(x, c.lo) << c.name;
        EXPECT_LE(x, c.hi) << c.name;
        for (const Hazard& h : c.hazards) {
            if (h.forecast.front().z < 0) continue;
            EXPECT_GT(Clearance(x, h, runner.radius), 0) << c.name;
        }
    }
}

TEST(LanePlanner, AvoidsAShuttleWhereItWillBeNotWhereItIs) {
    // A post that is on the left now but sweeps to the right and stays there while the runner
    // passes its row (z 10, reached in 2 s).
    const LanePlanner planner;
    Hazard shuttle;
    for (int i = 0; i <= planner.settings().samples; ++i) {
        const float t = i * planner.settings().sampleStep;
        shuttle.forecast.push_back({std::min(-3.0f + 3.0f * t, 3.0f), 10, 0.8f, 0.4f});
    }
    const float x = planner.ChooseX(RunnerAt(3), {shuttle}, {});
    EXPECT_LT(x, 1.5f) << "the right lane is where the post arrives";
}

TEST(LanePlanner, RidesPushingBeltsAndKeepsOffHoldingOnes) {
    const LanePlanner planner;
    const Belt push{{3, 10, 1.5f, 4}, 5}, hold{{-3, 10, 1.5f, 4}, -3};
    const float x = planner.ChooseX(RunnerAt(0), {}, {push, hold});
    EXPECT_GT(x, 1.5f);
    EXPECT_LT(x, 4.5f);
    EXPECT_GT(planner.Cost(-3, RunnerAt(0), {}, {hold}), planner.Cost(0, RunnerAt(0), {}, {hold}));
}

TEST(LanePlanner, ANearerBarrierOutweighsAFartherOne) {
    // Either lane meets a barrier; the one met later is the lesser evil, and is dodged afterwards.
    const LanePlanner planner;
    const RunnerState runner = RunnerAt(0);
    const std::vector<Hazard> hazards{Barrier(-3, 4), Barrier(3, 12), Barrier(0, 6)};
    EXPECT_LT(planner.Cost(3, runner, hazards, {}), planner.Cost(-3, runner, hazards, {}));
}

TEST(LanePlanner, PassesThroughWhatPaysAroundWhatTakesButNeverIntoABarrier) {
    const LanePlanner planner;
    const Reward give{{-2.5f, 10, 2.2f, 0.2f}, 8}, take{{2.5f, 10, 2.2f, 0.2f}, -8};
    struct Case {
        const char* name;
        float from;
        std::vector<Hazard> hazards;
        std::vector<Reward> rewards;
        float lo, hi;
    } cases[] = {
        {"a paying gate on the left draws the runner over", 2.0f, {}, {give}, -4.7f, -0.3f},
        {"a taking gate ahead is left for the other half", 2.5f, {}, {take}, -4.5f, 0.3f},
        {"a barrier in front of the paying gate wins", 2.0f, {Barrier(-2.5f, 9)}, {give}, -0.6f, 4.4f},
    };
    for (const Case& c : cases) {
        const float x = planner.ChooseX(RunnerAt(c.from), c.hazards, {}, c.rewards);
        EXPECT_GE(x, c.lo) << c.name;
        EXPECT_LE(x, c.hi) << c.name;
    }
}

TEST(LanePlanner, TurnsOnlyOnceBesideABarrierIsPassed) {
    // Level with the far edge of a barrier on its right, a paying gate beyond it on the left: the
    // last stretch beside the barrier is shorter than a sample's step, and a turn now would cut
    // into its side.
    const LanePlanner planner;
    const Reward give{{-2.5f, 36, 2.2f, 0.2f}, 8};
    const RunnerState beside = RunnerAt(2.35f, 26.5f);
    EXPECT_GT(planner.ChooseX(beside, {Barrier(0, 26)}, {}, {give}), 2.2f);
    // Nor across a shuttle beside it that the glide would sweep through between two samples.
    const Hazard shuttle{{{1.4f, 26.1f, 0.8f, 0.3f}}};
    EXPECT_GT(planner.ChooseX(RunnerAt(3.6f, 26.2f), {shuttle}, {}, {give}), 2.9f);
    const RunnerState past = RunnerAt(2.35f, 27.0f);
    EXPECT_LT(planner.ChooseX(past, {Barrier(0, 26)}, {}, {give}), 0) << "then it goes for the gate";
}

}  // namespace
}  // namespace tools::autoplay
