#pragma once
// Chooses where the autoplayer steers. For each candidate x across the track it follows the runner's
// glide towards that x and its run forward over the next seconds, and scores what the runner would
// meet: every hazard it would touch (the sooner, the worse), the belts it would ride (pushing
// ones pay, holding ones cost) and the gates and clocks it would pass through (what pays draws it,
// what takes costs). The cheapest x wins; a small charge for moving keeps it steady.
#include <vector>

namespace tools::autoplay {

// A piece's extent on the track seen from above: centre and half sizes along world x and z.
struct Footprint {
    float x = 0, z = 0;
    float halfWidth = 0, halfDepth = 0;
};

// Something the runner must not touch, at each forecast sample from now on (a piece that stays put
// has one entry, used for every sample).
struct Hazard {
    std::vector<Footprint> forecast;
};

// A treadmill: positive speeds carry the runner forward, negative ones hold it back.
struct Belt {
    Footprint area;
    float speed = 0;
};

// A gate or a clock on the track: passing through it (and so shooting it on the way) is worth
// `value`, positive when it pays and negative when it takes; far less than a hazard costs.
struct Reward {
    Footprint area;
    float value = 0;
};

struct RunnerState {
    float x = 0, z = 0;      // world position
    float steeringX = 0;     // where it is being steered now
    float forwardSpeed = 5;  // units per second
    float radius = 0.4f;
    float followRate = 12;  // the controller's per-second share of the way to its target
    float frameTime = 1.0f / 60.0f;
    float minX = -4.5f, maxX = 4.5f;
};

struct PlannerSettings {
    float sampleStep = 1.0f / 20.0f;  // seconds between forecast samples
    int samples = 60;                 // how far ahead: samples x sampleStep seconds
    float laneStep = 0.25f;           // spacing of the candidate x positions
    float clearance = 0.3f;           // room kept beside a hazard
    float limitInset = 0.1f;          // candidates stay this far inside the steering limits
    float urgency = 1.2f;             // seconds over which a meeting's weight falls to 1/e
};

class LanePlanner {
public:
    explicit LanePlanner(PlannerSettings settings = {}) : settings_(settings) {}

    float ChooseX(const RunnerState& runner, const std::vector<Hazard>& hazards,
                  const std::vector<Belt>& belts, const std::vector<Reward>& rewards = {}) const;
    // The score of steering to x from now on; lower is better.
    float Cost(float x, const RunnerState& runner, const std::vector<Hazard>& hazards,
               const std::vector<Belt>& belts, const std::vector<Reward>& rewards = {}) const;

    const PlannerSettings& settings() const { return settings_; }

private:
    // What every candidate shares: at each forecast sample the runner's z, the share of its glide
    // still to go and the sample's weight; and for each hazard and belt the samples at which the
    // runner is level with it; for each reward the sample at which it draws level (-1: beyond).
    struct Window {
        int first = 0, last = -1;
    };
    struct Course {
        std::vector<float> z, remaining, weight;
        std::vector<Window> hazards, belts;
        std::vector<int> rewards;
    };
    Course CourseOf(const RunnerState& runner, const std::vector<Hazard>& hazards,
                    const std::vector<Belt>& belts, const std::vector<Reward>& rewards) const;
    float Cost(float x, const RunnerState& runner, const Course& course, const std::vector<Hazard>& hazards,
               const std::vector<Belt>& belts, const std::vector<Reward>& rewards) const;

    PlannerSettings settings_;
};

}  // namespace tools::autoplay
